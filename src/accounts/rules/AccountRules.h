#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The small rules of the account screens, free of any screen state.
//
// QML: AccountRules.buttonMode(ConnectivityProvider.isOnline, busy) ...
class AccountRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // What the connectivity-aware button area shows. Offline is decided before busy.
    enum ButtonMode {
        Loading, // connectivity not yet known: the text "loading", nothing to press
        Offline, // the grey "No Internet" button
        Busy,    // a progress indicator
        Action,  // the action button
    };
    Q_ENUM(ButtonMode)

    static constexpr int maxSubjects = 5;
    static constexpr int offlineSnackBarMs = 4000;

    static AccountRules *create(QQmlEngine *, QJSEngine *);

    // online: true, false, or invalid/null while not yet known.
    Q_INVOKABLE static ButtonMode buttonMode(const QVariant &online, bool busy);
    // The least width of the button the mode shows: the window width / 4 for the
    // action button on Windows, / 1.4 otherwise.
    Q_INVOKABLE static qreal buttonMinimumWidth(ButtonMode mode, qreal windowWidth, bool windows);
    Q_INVOKABLE static QString offlineLabel() { return QStringLiteral("No Internet"); }
    Q_INVOKABLE static QString offlineMessage() { return QStringLiteral("No Interent connection in your device"); }
    Q_INVOKABLE static int offlineMessageMs() { return offlineSnackBarMs; }

    // The hub of the layout: "DesktopDasboardApp" on Windows, "Home" on phones.
    Q_INVOKABLE static QString hubScreen(bool windows);
    // The screen after a successful sign-in: the subject choice while the student has
    // no subject rows of their own, the hub otherwise.
    Q_INVOKABLE static QString screenAfterSignIn(int ownSubjectRows, bool windows);

    // The subject chips: a chosen entry is removed (every copy of it); another one is
    // added at the end while fewer than five are chosen; otherwise nothing changes.
    Q_INVOKABLE static QStringList toggleEntry(const QStringList &chosen, const QString &entry);
    // Whether the choice can be saved: exactly five entries.
    Q_INVOKABLE static bool choiceComplete(const QStringList &chosen) { return chosen.size() == maxSubjects; }
    Q_INVOKABLE static QString choiceIncompleteMessage() { return QStringLiteral("Subjects must be five"); }

private:
    explicit AccountRules(QObject *parent) : QObject(parent) {} // no default: QML must use create()
};
