#pragma once

#include <QString>

// Small text rules that the timed games share.
namespace GameText {

// The countdown as shown: "01:01" while a minute or more remains, else the plain
// seconds (never below 0).
QString countdownText(int seconds);

// An option whose text is exactly "remove" leaves its place empty and cannot be
// chosen.
bool optionHidden(const QString &optionText);

} // namespace GameText
