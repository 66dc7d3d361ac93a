#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "GameObject.h"

// The base of the two practice games (Millionaire and Fame) over every game's
// (GameObject): the subject played, whether its texts are HTML and how they are drawn,
// and the state of the question on display both keep. Their lifelines (the Skips of
// Fame) notify through lifelinesChanged.
class PracticeGame : public GameObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString subjectId READ subjectId WRITE setSubjectId NOTIFY setupChanged)
    Q_PROPERTY(int questionIndex READ questionIndex NOTIFY questionChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY answerChanged)
    Q_PROPERTY(bool tapsEnabled READ tapsEnabled NOTIFY answerChanged)
    Q_PROPERTY(bool isHtml READ isHtml NOTIFY setupChanged)
    // The countdown's length as the page shows it (each game sets it by its rules).
    Q_PROPERTY(int countdownSeconds READ countdownSeconds NOTIFY outcomeChanged)

public:
    QString subjectId() const { return m_subjectId; }
    void setSubjectId(const QString &id);
    // The question's index in the subject's list.
    int questionIndex() const { return m_index; }
    bool answered() const { return m_answered; }
    bool tapsEnabled() const { return m_tapsEnabled; }
    bool isHtml() const;
    int countdownSeconds() const { return m_countdownSeconds; }

    // A question, option or explanation text of an HTML subject with its pictures
    // drawn from the application's assets at that width.
    Q_INVOKABLE QString richText(const QString &html, int pictureWidth) const;

Q_SIGNALS:
    void lifelinesChanged();

protected:
    PracticeGame(QObject *parent, int countdownSeconds);

    QString m_subjectId;
    int m_index = 0;
    bool m_answered = false;
    bool m_tapsEnabled = true;
    int m_countdownSeconds;
};
