/*
 * Implements the static rules that QML reaches through one C++-owned singleton, such as sign-in
 * checks, route and page names, labels, the share text, picture address filtering, configuration
 * texts and sign-out. Ids can come from QML as numbers or as decimal text, so idValue turns both
 * into one integer form for isSignedIn, pageForTab and classLabel. Profile records can come as
 * maps or as objects, so field reads either kind before profilePicture filters the address through
 * safePictureUrl. Sharing and sign-out only hand over to DeviceInfo, ShareSheet and
 * StudentSession.
 */
#include "ShellRules.h"

#include <QDate>
#include <QDebug>
#include <QQmlEngine>

#include "DeviceInfo.h"
#include "ShareSheet.h"
#include "model/Record.h"
#include "quillmere_config.h"
#include "state/StudentSession.h"

ShellRules *ShellRules::instance()
{
    // The function-local static is built once, on the first call, with no parent, and is never
    // deleted, so every caller gets the same object.
    static ShellRules *r = new ShellRules(nullptr);
    return r;
}

ShellRules *ShellRules::create(QQmlEngine *, QJSEngine *)
{
    // C++ ownership stops the QML engine from deleting the shared instance when it collects
    // garbage, because every engine that calls create receives this same object.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// Reads an id that may arrive as a number or as its decimal text; ok is false for
// anything else (null, empty text, "abc", 3.5).
static qlonglong idValue(const QVariant &v, bool *ok)
{
    *ok = false;
    // An invalid or null variant leaves ok false, so a missing id never reads as 0.
    if (!v.isValid() || v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        *ok = true;
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // A double is accepted only when it is a whole number: 3.0 casts to 3 and compares equal,
        // while 3.5 casts to 3, fails the comparison and is rejected.
        if (d != static_cast<double>(static_cast<qlonglong>(d)))
            return 0;
        *ok = true;
        return static_cast<qlonglong>(d);
    }
    case QMetaType::QString:
        // Text is trimmed and read in base 10, so " 12 " gives 12 while "", "abc" and "0x1F" leave
        // ok false.
        return v.toString().trimmed().toLongLong(ok, 10);
    // Booleans and every other type are rejected.
    default:
        return 0;
    }
}

bool ShellRules::isSignedIn(const QVariant &userId)
{
    bool ok = false;
    const qlonglong id = idValue(userId, &ok);
    // An id that parses as 0, such as "0", still counts as not signed in.
    return ok && id != 0;
}

QString ShellRules::hubName(bool windows)
{
    return windows ? QStringLiteral("DesktopDasboardApp") : QStringLiteral("Home");
}

QString ShellRules::splashRoute(const QVariant &userId, int ownSubjectRows, bool windows)
{
    // The sign-in check comes first, so a signed-out device goes to Login even when it has subject
    // rows.
    if (!isSignedIn(userId))
        return QStringLiteral("Login");
    // Zero or a negative count both mean the student has not chosen subjects yet.
    if (ownSubjectRows <= 0)
        return QStringLiteral("SelectSubjects");
    return hubName(windows);
}

QString ShellRules::pageForTab(const QVariant &tabIndex)
{
    bool ok = false;
    const qlonglong i = idValue(tabIndex, &ok);
    if (ok) {
        // Tab 0, any other number and anything that does not parse all fall through to
        // DesktopHome.
        switch (i) {
        case 1: return QStringLiteral("InstructionScreen");
        case 2: return QStringLiteral("FeedbackScreen");
        case 3: return QStringLiteral("AboutScreen");
        default: break;
        }
    }
    return QStringLiteral("DesktopHome");
}

QString ShellRules::classLabel(const QVariant &levelId)
{
    static const char *labels[] = {"JSS 1", "JSS 2", "JSS 3", "SSS 1", "SSS 2",
                                   "SSS 3", "NECO", "JAMB", "WAEC"};
    bool ok = false;
    const qlonglong id = idValue(levelId, &ok);
    // Ids 7 to 15 index the table at id - 7. For example, 7 gives "JSS 1" and 15 gives the last
    // entry, while 16, 6 or "abc" give the fallback.
    if (ok && id >= 7 && id <= 15)
        return QString::fromLatin1(labels[id - 7]);
    return QStringLiteral("BECD");
}

QString ShellRules::windowsCounterText(int count)
{
    // Only zero gets a worded form, and every other count is shown as plain digits.
    return count == 0 ? QStringLiteral("0 right now") : QString::number(count);
}

QString ShellRules::shareText(const QString &appName, const QString &packageName)
{
    QUrl store;
    store.setScheme(QStringLiteral("https"));
    store.setHost(QString::fromUtf8(QuillmereConfig::storeHost));
    store.setPath(QStringLiteral("/store/apps/details"));
    // The package name is percent-encoded, so a character such as '&' becomes "%26" and cannot
    // start another query parameter.
    store.setQuery(QStringLiteral("id=") + QString::fromUtf8(QUrl::toPercentEncoding(packageName)));
    return QStringLiteral("Learn with a difference and get prepared for GAME with an excellent CBT App, ")
        + appName + QStringLiteral(" \n Download the app at: ") + store.toString(QUrl::FullyEncoded);
}

QUrl ShellRules::safePictureUrl(const QString &address)
{
    // Strict parsing rejects malformed input. Requiring a host turns away relative paths and
    // host-less schemes such as data: or qrc:.
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    // https is accepted from any host.
    if (scheme == QLatin1String("https"))
        return url;
    const QUrl service(QString::fromUtf8(QuillmereConfig::apiBaseUrl));
    if (scheme == service.scheme().toLower() && url.host().compare(service.host(), Qt::CaseInsensitive) == 0
        && url.port(scheme == QLatin1String("http") ? 80 : 443)
               == service.port(service.scheme() == QLatin1String("http") ? 80 : 443))
        return url;
    return {};
}

// Reads a field of a record that reaches QML as a map or as an object.
static QVariant field(const QVariant &record, const char *name)
{
    // Object pointers are kept out of the map branch, so they go to the property lookup below.
    if (record.canConvert<QVariantMap>() && record.typeId() != QMetaType::QObjectStar)
        return record.toMap().value(QString::fromLatin1(name));
    if (QObject *o = record.value<QObject *>())
        return o->property(name);
    return {};
}

QUrl ShellRules::profilePicture(const QVariant &profileModel)
{
    // The picture comes from the first row of the "result" list, and an empty or missing list
    // gives an empty address.
    const QVariantList rows = field(profileModel, "result").toList();
    if (rows.isEmpty())
        return {};
    const QString address = field(rows.constFirst(), "profile_img").toString();
    if (address.isEmpty())
        return {};
    return safePictureUrl(address);
}

void ShellRules::shareApp()
{
    // The text names the installed package as the device reports it.
    const PackageInfo info = DeviceInfo::instance()->packageInfo();
    ShareSheet::instance()->share(shareText(info.appName, info.packageName));
}

QStringList ShellRules::signOutKeys()
{
    return StudentSession::keys();
}

void ShellRules::signOut()
{
    StudentSession::signOut();
}

void ShellRules::signOutToLogin()
{
    StudentSession::signOutToLogin();
}

int ShellRules::currentYear()
{
    return QDate::currentDate().year();
}

QString ShellRules::yearLine(int year)
{
    return QStringLiteral("\u00A9 %1 Quillmere. Version %2").arg(year).arg(appVersion());
}

QString ShellRules::appVersion() { return QString::fromUtf8(QuillmereConfig::appVersion); }
QString ShellRules::developerName() { return QString::fromUtf8(QuillmereConfig::developerName); }
QString ShellRules::developerProfile() { return QString::fromUtf8(QuillmereConfig::developerProfile); }
QString ShellRules::showTitle() { return QString::fromUtf8(QuillmereConfig::showTitle); }

QStringList ShellRules::developerPhones()
{
    QStringList out;
    // The configured text is split on commas and each part is trimmed, with blanks dropped, so "a,
    // ,b" gives ["a", "b"].
    for (const QString &p : QString::fromUtf8(QuillmereConfig::developerPhones).split(u','))
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out;
}

QString ShellRules::shownHeading(const QVariant &heading)
{
    // A missing or null heading gives an empty title instead of passing through the message
    // cutter.
    if (!heading.isValid() || heading.isNull())
        return QString();
    return rec::messageText(heading.toString());
}

int ShellRules::headingLineCount()
{
    // The size constant is narrowed to int for QML.
    return int(rec::kMessageLines);
}
