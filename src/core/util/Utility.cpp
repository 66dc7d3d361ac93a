/*
 * Raises user messages as signals for a host to show, and keeps enough state for tests to read
 * without one: open toasts by id, the last snack and the counters. A toast stays in an id-ordered
 * map from open until closeToast, which then runs its close callback. The static date helpers
 * parse the service's date texts into QDateTime and format them in a fixed English style.
 */
#include "Utility.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>

#include "model/Record.h"

namespace {
QPointer<Utility> s_instance;

} // namespace

// Date or date-time texts: "2023-12-01", "2023-12-01 08:30:00", "2023-12-01T08:30:00.000Z",
// "20231201T083000", with an optional zone ("Z", "+01:00", "+0100").
QDateTime Utility::parseDateTime(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return {};
    // Compiled once. Groups: 1 signed year, 2 month, 3 day, 4 hour, 5 minute, 6 second, 7
    // fraction, 8 zone. The separators are optional, which lets the compact form match, and each
    // time part needs the one before it.
    static const QRegularExpression re(QStringLiteral(
            R"(^([+-]?\d{4,6})-?(\d{2})-?(\d{2})(?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d{1,9}))?)?)?\s*(Z|z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return {};
    int ms = 0;
    if (m.hasCaptured(7))
        ms = QStringView(m.captured(7)).left(3).toString().leftJustified(3, u'0').toInt();
    const QTime time(m.hasCaptured(4) ? m.captured(4).toInt() : 0, m.hasCaptured(5) ? m.captured(5).toInt() : 0,
                     m.hasCaptured(6) ? m.captured(6).toInt() : 0, ms);
    if (!time.isValid())
        return {};
    if (!m.hasCaptured(8))
        return QDateTime(date, time, Qt::LocalTime);
    const QString zone = m.captured(8);
    if (zone.compare(u"Z", Qt::CaseInsensitive) == 0)
        return QDateTime(date, time, Qt::UTC);
    // Example: "+01:00" becomes "+0100", giving sign 1, hours 1, minutes 0 and an offset of 3600
    // s; "-0530" gives -19800 s; "+01" has no minutes, so they are 0.
    const QString digits = QString(zone).remove(u':');
    const int sign = digits.startsWith(u'-') ? -1 : 1;
    const int hours = digits.mid(1, 2).toInt();
    const int minutes = digits.size() > 3 ? digits.mid(3, 2).toInt() : 0;
    if (hours > 23 || minutes > 59)
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, sign * (hours * 3600 + minutes * 60));
}

Utility::Utility(QObject *parent) : QObject(parent) {}

Utility *Utility::instance()
{
    if (!s_instance)
        s_instance = new Utility(nullptr);
    return s_instance;
}

void Utility::setInstance(Utility *instance)
{
    s_instance = instance;
}

Utility *Utility::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

int Utility::open(Toast toast)
{
    const int id = m_nextId++;
    // Copied because the toast is moved into the map on the next line.
    const QString title = toast.title;
    const QString message = toast.message;
    m_toasts.emplace(id, std::move(toast));
    // toastsChanged goes first, so openToasts already lists the toast when a handler of
    // toastRequested reads it.
    Q_EMIT toastsChanged();
    Q_EMIT toastRequested(id, title, message);
    return id;
}

int Utility::toastMessage(const QVariant &, const QString &title, const QString &message, const QJSValue &onClosed)
{
    Toast toast;
    toast.title = rec::messageText(title);
    toast.message = rec::messageText(message);
    if (onClosed.isCallable())
        toast.jsCallback = onClosed;
    return open(std::move(toast));
}

int Utility::toastMessage(const QString &title, const QString &message, std::function<void()> onClosed)
{
    Toast toast;
    toast.title = rec::messageText(title);
    toast.message = rec::messageText(message);
    toast.callback = std::move(onClosed);
    return open(std::move(toast));
}

void Utility::closeToast(int id)
{
    auto it = m_toasts.find(id);
    if (it == m_toasts.end())
        return;
    // Taken out of the map before the signals and callbacks run, so a second close of the same id
    // does nothing and a callback may open new toasts.
    Toast toast = std::move(it->second);
    m_toasts.erase(it);
    Q_EMIT toastsChanged();
    Q_EMIT toastClosed(id);
    if (toast.callback)
        toast.callback();
    if (toast.jsCallback.isCallable())
        toast.jsCallback.call();
}

QVariantList Utility::openToasts() const
{
    QVariantList list;
    for (const auto &[id, toast] : m_toasts)
        list << QVariantMap{{QStringLiteral("id"), id},
                            {QStringLiteral("title"), toast.title},
                            {QStringLiteral("message"), toast.message}};
    return list;
}

void Utility::snackBar(const QVariant &, const QString &message, int durationMs)
{
    m_lastSnack = rec::messageText(message);
    ++m_snackCount;
    // A zero or negative duration means the default of 4000 ms.
    Q_EMIT snackBarRequested(m_lastSnack, durationMs > 0 ? durationMs : defaultSnackBarMs);
}

void Utility::showAlertDialog(const QVariant &)
{
    ++m_alertCount;
    Q_EMIT alertRequested();
}

QString Utility::dateConvert(const QString &text) const
{
    return formatDate(text);
}

QString Utility::formatDate(const QString &text)
{
    const QDateTime dt = parseDateTime(text);
    if (!dt.isValid())
        return QString();
    // Formats the date as written, without converting its zone: "20231201T083000Z" gives
    // "01-Dec-23".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(dt, QStringLiteral("dd-MMM-yy"));
}
