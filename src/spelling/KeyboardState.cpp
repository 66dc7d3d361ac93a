/*
 * Tracks one state per key: start sets A to Z to 0 and registers on the bus, where a "Validation"
 * payload is only parsed and stored, and "AnimationStops" merges the stored letters into the key
 * states, so keys change colour after the board's reveal. "NewGame" sets the letters back to 0 and
 * drops the stored payload; each applied change bumps the revision the view binds to.
 */
#include "KeyboardState.h"

#include <QDebug>
#include <QVariantMap>

#include "GuessScoring.h"

KeyboardState::KeyboardState(QObject *parent) : QObject(parent) {}

KeyboardState::~KeyboardState()
{
    dispose();
}

QVariantList KeyboardState::rows() const
{
    return {
        QStringList {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
        QStringList {"A", "S", "D", "F", "G", "H", "J", "K", "L"},
        QStringList {"Z", "X", "C", "V", "B", "N", "M"},
    };
}

void KeyboardState::merge(LetterStates &states, const Validation &validation)
{
    for (const auto &p : validation) {
        auto it = states.find(p.first);
        // With E at its right place, a later guess giving E another state leaves E unchanged while
        // the other letters take their new states.
        if (it != states.end() && it.value() == LetterState::RightPlace)
            continue;
        states.insert(p.first, p.second);
    }
}

bool KeyboardState::readValidation(const QVariant &payload, Validation *out)
{
    out->clear();
    if (payload.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = payload.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            bool ok = false;
            const int s = it.value().toInt(&ok);
            // One unreadable entry rejects the whole payload; out may then hold the entries read
            // before it.
            if (!ok)
                return false;
            out->append({it.key(), s});
        }
        return true;
    }
    if (payload.typeId() != QMetaType::QVariantList)
        return false;
    for (const QVariant &v : payload.toList()) {
        const QVariantList pair = v.toList();
        if (pair.size() != 2 || pair.at(0).typeId() != QMetaType::QString)
            return false;
        bool ok = false;
        const int s = pair.at(1).toInt(&ok);
        if (!ok)
            return false;
        out->append({pair.at(0).toString(), s});
    }
    return true;
}

int KeyboardState::stateOf(const QString &letter) const
{
    // A letter never stored reads 0, and a stored 3 shows as -1.
    const int s = m_states.value(letter, 0);
    return (s == 0 || s == 1 || s == 2) ? s : -1;
}

void KeyboardState::reset()
{
    for (char c = 'A'; c <= 'Z'; ++c)
        m_states.insert(QString(QLatin1Char(c)), 0);
}

void KeyboardState::start()
{
    if (m_started)
        return;
    m_started = true;
    // Clearing first leaves only A to Z in the map when a disposed keyboard starts again.
    m_states.clear();
    m_lastValidation.clear();
    reset();
    EventBus *bus = EventBus::mainBus();
    m_validationToken = bus->onBus(QStringLiteral("Validation"), [this](const QVariant &v) {
        Validation parsed;
        // A rejected payload leaves the previous guess's letters stored, so the next
        // "AnimationStops" merges those.
        if (!readValidation(v, &parsed)) {
            qWarning("Keyboard: a \"Validation\" payload that is not a letter map was ignored");
            return;
        }
        m_lastValidation = parsed;
    });
    m_stopsToken = bus->onBus(QStringLiteral("AnimationStops"), [this](const QVariant &) {
        merge(m_states, m_lastValidation);
        ++m_revision;
        Q_EMIT changed();
    });
    m_newGameToken = bus->onBus(QStringLiteral("NewGame"), [this](const QVariant &) {
        reset();
        m_lastValidation.clear();
        ++m_revision;
        Q_EMIT changed();
    });
    ++m_revision;
    Q_EMIT changed();
}

void KeyboardState::dispose()
{
    if (!m_started)
        return;
    m_started = false;
    EventBus *bus = EventBus::mainBus();
    bus->offBus(m_validationToken, QStringLiteral("Validation"));
    bus->offBus(m_stopsToken, QStringLiteral("AnimationStops"));
    bus->offBus(m_newGameToken, QStringLiteral("NewGame"));
}
