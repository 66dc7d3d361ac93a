#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The small decisions of the shell screens, kept out of QML so they can be tested:
// where the splash goes, which page a tab index shows, the class label, the window
// breakpoints, the share text, the footer tap rule and the sign-out.
class ShellRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ShellRules *instance();
    static ShellRules *create(QQmlEngine *, QJSEngine *);

    // True when the box value under "user_id" names a signed-in student (present, not 0).
    Q_INVOKABLE static bool isSignedIn(const QVariant &userId);
    // The splash target: "Login" when nobody is signed in, "SelectSubjects" when the
    // signed-in student has no chosen subjects, else the hub of the layout.
    Q_INVOKABLE static QString splashRoute(const QVariant &userId, int ownSubjectRows, bool windows);
    Q_INVOKABLE static QString hubName(bool windows);

    // Page of the Windows hub for a tab index: 1 instructions, 2 feedback, 3 about,
    // anything else the home page.
    Q_INVOKABLE static QString pageForTab(const QVariant &tabIndex);

    // "JSS 1" .. "WAEC" for the class ids 7..15 (integer or decimal text), else "BECD".
    Q_INVOKABLE static QString classLabel(const QVariant &levelId);

    // Window width breakpoints.
    static constexpr double wideFrom = 650;
    static constexpr double desktopFrom = 1100;
    Q_INVOKABLE static bool isDesktop(double width) { return width >= desktopFrom; }
    Q_INVOKABLE static bool isMobile(double width) { return width < wideFrom; }
    Q_INVOKABLE static bool showsWide(double width) { return width >= wideFrom; }

    // The unread counter as the phone badge and as the Windows bar show it.
    Q_INVOKABLE static QString badgeText(int count) { return QString::number(count); }
    Q_INVOKABLE static QString windowsCounterText(int count);

    // The footer tap counter opens the developer credit when it reaches this value.
    Q_INVOKABLE static bool opensDeveloperCredit(int counter) { return counter == 5; }
    // The counter's step (kept beside the rule that reads it): +1 below 7, else back to 1.
    Q_INVOKABLE static int nextTapCount(int counter) { return counter < 7 ? counter + 1 : 1; }

    // The text handed to the share sheet.
    Q_INVOKABLE static QString shareText(const QString &appName, const QString &packageName);

    // A profile picture address is shown only when it is https or on the configured
    // service's own origin; anything else (file:, qrc:, data:, plain http elsewhere)
    // gives an empty address.
    Q_INVOKABLE static QUrl safePictureUrl(const QString &address);

    // The profile picture of a loaded profile (its first record's "profile_img"), made
    // safe as above; empty when there is none.
    Q_INVOKABLE static QUrl profilePicture(const QVariant &profileModel);

    // Opens the share sheet with the share text of the installed application.
    Q_INVOKABLE static void shareApp();

    // The session keys that sign-out deletes, in order.
    Q_INVOKABLE static QStringList signOutKeys();
    // Deletes those keys from the box "score" and resets the shared state of the
    // previous student. Navigation is the caller's.
    Q_INVOKABLE static void signOut();
    // Signs out and replaces the whole stack with "Login".
    Q_INVOKABLE static void signOutToLogin();

    // A notification's heading as a page title shows it: its text form (nothing for a
    // missing value) cut to what a title holds (rec::messageText: 500 characters, 8
    // lines), ending in an ellipsis when cut.
    Q_INVOKABLE static QString shownHeading(const QVariant &heading);
    // The lines a page title wraps to at most (its last one ends in an ellipsis): as
    // many as a title may hold.
    Q_INVOKABLE static int headingLineCount();

    // A year line for the about pages.
    Q_INVOKABLE static QString yearLine(int year);
    Q_INVOKABLE static int currentYear();

    // Build configuration texts of the information pages.
    Q_INVOKABLE static QString appVersion();
    Q_INVOKABLE static QString developerName();
    Q_INVOKABLE static QStringList developerPhones();
    Q_INVOKABLE static QString developerProfile();
    Q_INVOKABLE static QString showTitle();

private:
    explicit ShellRules(QObject *parent) : QObject(parent) {} // no default: QML must use create()
};
