/*
 * Formats the countdown and spots options marked for removal: 61 gives "01:01", 59 gives "59", and
 * -3 gives "0".
 */
#include "GameText.h"

namespace GameText {

QString countdownText(int seconds)
{
    if (seconds < 60)
        return QString::number(qMax(0, seconds));
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool optionHidden(const QString &optionText)
{
    return optionText == QLatin1String("remove");
}

} // namespace GameText
