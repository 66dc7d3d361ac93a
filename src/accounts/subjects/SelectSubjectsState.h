#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The subject choice: the chips of the student's class level (from the shared subject
// catalogue), the chosen entries ("3: MATHEMATICS", in the order of choice, at most
// five), and the save that replaces the student's rows of "subjectsTable" with exactly
// five in one transaction and then replaces the screen with the hub.
class SelectSubjectsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // One map per chip, in list order: {id, name, entry}.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged)
    // Empty, or why the subjects could not be loaded.
    Q_PROPERTY(QString loadError READ loadError NOTIFY subjectsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY subjectsChanged)
    Q_PROPERTY(QStringList chosenSubjects READ chosenSubjects NOTIFY chosenChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Whether a finished save also asks the navigator to replace the screen.
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)

public:
    explicit SelectSubjectsState(QObject *parent = nullptr);

    QVariantList subjects() const { return m_subjects; }
    QString loadError() const { return m_loadError; }
    bool loaded() const { return m_loaded; }
    QStringList chosenSubjects() const { return m_chosen; }
    bool isSaving() const { return m_saving; }
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);

    // Reads the subjects of the class level stored under "level_id" in the box "score"
    // (the asset is read again when an earlier read failed).
    Q_INVOKABLE void getCategoryData();
    Q_INVOKABLE bool isChosen(const QString &entry) const { return m_chosen.contains(entry); }
    // A chip's tap: removes a chosen entry, adds another while fewer than five are chosen.
    Q_INVOKABLE void tapChip(const QString &entry);
    // "Register Subjects". Fewer or more than five: the dialog "Error" / "Subjects must
    // be five", nothing written. Otherwise the rows are written and, once they are in,
    // the screen gives way to the hub. Answers whether saving started.
    Q_INVOKABLE bool registerSubjects(const QVariant &context = QVariant());

    // The message shown when the save fails (nothing was changed then).
    static QString saveFailedMessage();
    static QString loadFailedMessage();

signals:
    void subjectsChanged();
    void chosenChanged();
    void isSavingChanged();
    void navigateChanged();
    // The rows are in; screen is the hub that follows.
    void saved(const QString &screen);
    void saveFailed(const QString &error);

private:
    void setSaving(bool saving);

    QVariantList m_subjects;
    QString m_loadError;
    bool m_loaded = false;
    QStringList m_chosen;
    bool m_saving = false;
    bool m_navigate = true;
};
