/*
 * Implements PracticeGame's subject setter and forwards the HTML check and rich-text drawing to
 * PracticeBank; setupChanged fires only when the subject id really changes, which also refreshes
 * isHtml.
 */
#include "PracticeGame.h"

#include "PracticeBank.h"

PracticeGame::PracticeGame(QObject *parent, int countdownSeconds) : GameObject(parent, countdownSeconds), m_countdownSeconds(countdownSeconds)
{
}

void PracticeGame::setSubjectId(const QString &id)
{
    if (m_subjectId == id)
        return;
    m_subjectId = id;
    Q_EMIT setupChanged();
}

bool PracticeGame::isHtml() const
{
    return PracticeBank::isHtmlSubject(m_subjectId);
}

QString PracticeGame::richText(const QString &html, int pictureWidth) const
{
    return PracticeBank::assetHtml(html, pictureWidth);
}
