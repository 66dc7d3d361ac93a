#pragma once

#include <QByteArray>
#include <QTimeZone>
#include <QtGlobal>

#include <ctime>

// Runs part of a test in another time zone: while it lives, TZ names the zone (the C
// library's and Qt's local time follow it) and the old value comes back when it goes.
// A local QDateTime keeps the wall time it was made with, so make the ones the test
// means after the switch. available() says whether the machine knows the zone: an
// unknown one would quietly read as UTC.
class ZoneSwitch
{
public:
    explicit ZoneSwitch(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")), m_available(QTimeZone(zone).isValid())
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneSwitch()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneSwitch(const ZoneSwitch &) = delete;
    ZoneSwitch &operator=(const ZoneSwitch &) = delete;

    bool available() const { return m_available; }

private:
    bool m_had;
    QByteArray m_old;
    bool m_available;
};
