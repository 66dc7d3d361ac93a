/*
 * Static rules for the account screens, shared with QML as a singleton: the connectivity button's
 * mode and width, the screen names after sign-in, and the five-subject chip toggle.
 */
#include "AccountRules.h"

#include <QQmlEngine>

AccountRules *AccountRules::create(QQmlEngine *, QJSEngine *)
{
    return new AccountRules(nullptr);
}

AccountRules::ButtonMode AccountRules::buttonMode(const QVariant &online, bool busy)
{
    // An undefined or null value means connectivity is still unknown, so Loading wins over
    // everything, and a known false gives Offline even while busy.
    if (!online.isValid() || online.isNull())
        return Loading;
    if (!online.toBool())
        return Offline;
    return busy ? Busy : Action;
}

qreal AccountRules::buttonMinimumWidth(ButtonMode mode, qreal windowWidth, bool windows)
{
    // Example: a 1000-wide window gives 250 for the Windows action button and about 714 otherwise.
    if (mode == Action && windows)
        return windowWidth / 4.0;
    return windowWidth / 1.4;
}

QString AccountRules::hubScreen(bool windows)
{
    return windows ? QStringLiteral("DesktopDasboardApp") : QStringLiteral("Home");
}

QString AccountRules::screenAfterSignIn(int ownSubjectRows, bool windows)
{
    return ownSubjectRows > 0 ? hubScreen(windows) : QStringLiteral("SelectSubjects");
}

QStringList AccountRules::toggleEntry(const QStringList &chosen, const QString &entry)
{
    QStringList out = chosen;
    if (out.contains(entry)) {
        out.removeAll(entry);
        return out;
    }
    // A sixth entry is dropped silently, so the result equals the input.
    if (out.size() < maxSubjects)
        out.append(entry);
    return out;
}
