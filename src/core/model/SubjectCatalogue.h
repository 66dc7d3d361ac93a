#pragma once

#include "categorymodel.h"
#include "levelmodel.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

// The subjects of the subject asset and the class levels that see them, shared by
// the subject choice, registration, profile update and the practice grid.
//
// Level rule: a subject's "level" (an integer or its decimal text) puts it into
//   jssSubjects for 2, 0, 4;  sssSubjects for 1, 0;  becdSubjects for 3, 0, 4;
// allSubjects holds every subject. A class level picks its list: 7-9 JSS, 10-12 SSS,
// 16 BECD, anything else (13-15, other numbers, nothing stored) all subjects.
//
// Chosen-subject entries: "3: MATHEMATICS" <-> the "subjectsTable" row
// {"_id": 3, "subject": " MATHEMATICS", "user_id": ...}.
class SubjectCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(QVariantList allSubjects READ allSubjectsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList jssSubjects READ jssSubjectsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList sssSubjects READ sssSubjectsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList becdSubjects READ becdSubjectsVariant NOTIFY changed)

public:
    enum ListKind { All, Jss, Sss, Becd };
    Q_ENUM(ListKind)

    // No default for the first argument: QML must use create(), not a second instance.
    explicit SubjectCatalogue(const QString &subjectPath,
                              const QString &classLevelPath = QString::fromLatin1(levelmodel::kAssetPath),
                              QObject *parent = nullptr);

    static SubjectCatalogue *instance();
    static void setInstance(SubjectCatalogue *instance);
    static SubjectCatalogue *create(QQmlEngine *, QJSEngine *);

    // Reads the subject asset again. On failure (unreadable, not JSON, "categoryResult"
    // not a list, a record of the wrong kinds) every list is empty, loadError says why
    // and false is answered.
    Q_INVOKABLE bool load();
    bool loadFromText(const QByteArray &text);
    // Loads once (the lists are read on first use).
    void ensureLoaded();

    bool loaded() const { return m_loaded; }
    QString loadError() const { return m_error; }

    const QList<CategoryResult> &allSubjects() { ensureLoaded(); return m_all; }
    const QList<CategoryResult> &jssSubjects() { ensureLoaded(); return m_jss; }
    const QList<CategoryResult> &sssSubjects() { ensureLoaded(); return m_sss; }
    const QList<CategoryResult> &becdSubjects() { ensureLoaded(); return m_becd; }
    const QList<CategoryResult> &list(ListKind kind);

    // The subjects that a class level sees (id as integer, decimal text, or none).
    const QList<CategoryResult> &subjectsFor(const QVariant &classLevelId);
    Q_INVOKABLE QVariantList subjectsForClass(const QVariant &classLevelId);
    // The same subjects as chosen-subject entries ("3: MATHEMATICS").
    Q_INVOKABLE QStringList entriesForClass(const QVariant &classLevelId);

    // ---- rules (no asset needed) ----------------------------------------------
    // Whether a "level" value is the integer n or its decimal text.
    static bool levelMatches(const rec::Json &level, int n);
    static bool inJss(const rec::Json &level);
    static bool inSss(const rec::Json &level);
    static bool inBecd(const rec::Json &level);
    // The list a class level picks.
    Q_INVOKABLE static ListKind listForClass(const QVariant &classLevelId);
    // A class level id given as an integer (or whole real) or its decimal text.
    static std::optional<int> classLevelId(const QVariant &value);
    // 7 "JSS 1" ... 15 "WAEC"; anything else "BECD".
    Q_INVOKABLE static QString classLevelLabel(const QVariant &classLevelId);

    // The class levels of the class-level asset, in asset order (empty when the
    // asset cannot be read or decoded).
    Q_INVOKABLE QVariantList classLevels();
    std::optional<QList<levelmodel::Result>> classLevelRecords(QString *error = nullptr) const;

    // ---- chosen-subject entries -------------------------------------------------
    Q_INVOKABLE static QString entryFor(const QVariant &subjectId, const QString &name);
    static QString entryFor(const CategoryResult &subject);
    // The "subjectsTable" row of an entry; an empty map when the entry has no ":"
    // or no decimal integer before its first ":".
    Q_INVOKABLE static QVariantMap entryToRow(const QString &entry, const QVariant &userId);
    Q_INVOKABLE static QVariantList entriesToRows(const QStringList &entries, const QVariant &userId);
    // "_id" + ":" + "subject" of a row, which gives the entry again.
    Q_INVOKABLE static QString rowToEntry(const QVariantMap &row);
    Q_INVOKABLE static QStringList rowsToEntries(const QVariantList &rows);
    // "3: MATHEMATICS" and "4: ENGLISH LANGUAGE", chosen from the start.
    Q_INVOKABLE static QStringList preselectedEntries();

Q_SIGNALS:
    void changed();

private:
    QVariantList allSubjectsVariant() { return rec::toVariantList(allSubjects()); }
    QVariantList jssSubjectsVariant() { return rec::toVariantList(jssSubjects()); }
    QVariantList sssSubjectsVariant() { return rec::toVariantList(sssSubjects()); }
    QVariantList becdSubjectsVariant() { return rec::toVariantList(becdSubjects()); }
    void setLists(QList<CategoryResult> all, const QString &error);

    QString m_subjectPath;
    QString m_classLevelPath;
    bool m_loaded = false;
    bool m_tried = false;
    QString m_error;
    QList<CategoryResult> m_all, m_jss, m_sss, m_becd;
};
