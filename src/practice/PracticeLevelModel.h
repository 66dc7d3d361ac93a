#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Box;
class PracticeStore;

// The subject grid of a practice game type (1 Millionaire, any other value Fame): the
// subjects of the student's class, the tile whose questions are being read, and the
// opening of the game for the tapped subject.
class PracticeLevelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gameType READ gameType WRITE setGameType NOTIFY changed)
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY changed)
    Q_PROPERTY(int loadingIndex READ loadingIndex NOTIFY changed)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY changed)
    Q_PROPERTY(QVariant levelId READ levelId NOTIFY changed)
    Q_PROPERTY(bool millionaire READ millionaire NOTIFY changed)

public:
    explicit PracticeLevelModel(QObject *parent = nullptr);

    // C++ only: the store, the box and the asset texts a test hands in.
    void setSources(PracticeStore *store, Box *box);
    void setAssetTexts(const QByteArray &subjectJson, const QByteArray &questionJson);

    int gameType() const { return m_type; }
    void setGameType(int t);
    bool millionaire() const { return m_type == 1; }
    QVariantList subjects() const;
    int loadingIndex() const { return m_loading; }
    int highlightedIndex() const { return m_highlighted; }
    QVariant levelId() const;

    // The start-up step: opens the box and loads the subjects (answers at once,
    // the list follows).
    Q_INVOKABLE void start();
    Q_INVOKABLE void hover(int index);
    // A tap on tile index: reads the subject's questions and opens the game.
    // Taps while a read runs are ignored, so one tap opens one game.
    Q_INVOKABLE void tap(int index);

    // The playable questions of a subject for the stored class (empty when none).
    QVariantList readQuestions(int subjectId) const;

Q_SIGNALS:
    void changed();
    // Windows: the subject has no questions for the class ("Info" dialog).
    void noQuestions();
    // The game screen that was opened, with its properties.
    void gameOpened(const QString &screen, const QVariantMap &properties);

private:
    void loadSubjects();
    void openGame(const QVariantMap &subject, const QVariantList &questions);
    Box *box() const;

    int m_type = 1;
    QVariantList m_all;
    int m_loading = -1;
    int m_highlighted = -1;
    PracticeStore *m_store = nullptr;
    Box *m_box = nullptr;
    QMetaObject::Connection m_levelWatch;
    QByteArray m_subjectJson;
    QByteArray m_questionJson;
    bool m_haveTexts = false;
};
