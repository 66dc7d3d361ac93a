/*
 * Keeps named events, each with its listeners held as shared entries in registration order, and on
 * emit calls them from the last registered to the first. Every listener gets a token from one
 * growing counter. C++ listeners are removed by that token, and QML functions by comparing the
 * function itself. One bus serves the whole process through mainBus, which create also hands to
 * QML.
 */
#include "EventBus.h"

#include <QQmlEngine>

EventBus::EventBus(QObject *parent) : QObject(parent) {}

EventBus *EventBus::mainBus()
{
    // Made once on the first call and never deleted; it has no parent.
    static EventBus *bus = new EventBus;
    return bus;
}

EventBus *EventBus::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(mainBus(), QQmlEngine::CppOwnership);
    return mainBus();
}

EventBus::Event *EventBus::find(const QString &event)
{
    // The pointer points into m_events, so it holds only until that vector next grows or loses an
    // element.
    for (auto &e : m_events)
        if (e.name == event)
            return &e;
    return nullptr;
}

const EventBus::Event *EventBus::find(const QString &event) const
{
    for (const auto &e : m_events)
        if (e.name == event)
            return &e;
    return nullptr;
}

EventBus::Token EventBus::onBus(const QString &event, Listener listener)
{
    Event *e = find(event);
    if (!e) {
        m_events.push_back(Event{event, {}});
        e = &m_events.back();
    }
    auto entry = std::make_shared<Entry>();
    // Tokens start at 1 and only grow, so 0 is never handed out and a removed token is never
    // handed out again.
    entry->token = m_nextToken++;
    entry->cpp = std::move(listener);
    e->listeners.push_back(entry);
    return entry->token;
}

void EventBus::offBus(Token token, const QString &event)
{
    Event *e = find(event);
    if (!e)
        return;
    for (auto it = e->listeners.begin(); it != e->listeners.end(); ++it) {
        if ((*it)->token == token) {
            e->listeners.erase(it);
            return;
        }
    }
}

void EventBus::onBus(const QString &event, const QJSValue &listener)
{
    if (!listener.isCallable())
        return;
    Event *e = find(event);
    if (!e) {
        m_events.push_back(Event{event, {}});
        e = &m_events.back();
    }
    auto entry = std::make_shared<Entry>();
    entry->token = m_nextToken++;
    entry->js = listener;
    e->listeners.push_back(entry);
}

void EventBus::offBus(const QJSValue &listener, const QString &event)
{
    // Null or undefined drops the whole event, C++ listeners included.
    if (listener.isNull() || listener.isUndefined()) {
        offBusAll(event);
        return;
    }
    Event *e = find(event);
    if (!e)
        return;
    for (auto it = e->listeners.begin(); it != e->listeners.end(); ++it) {
        // Only the oldest matching QML entry goes, so a function registered twice needs two calls.
        if (!(*it)->cpp && (*it)->js.strictlyEquals(listener)) {
            e->listeners.erase(it);
            return;
        }
    }
}

void EventBus::offBusAll(const QString &event)
{
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if (it->name == event) {
            m_events.erase(it);
            return;
        }
    }
}

void EventBus::emit(const QVariant &payload, const QString &event)
{
    const Event *e = find(event);
    if (!e)
        return;
    // Example: three listeners give n = 2, 1, 0, the newest first.
    int n = int(e->listeners.size()) - 1;
    while (n >= 0) {
        // Look the list up again each time: a listener may have changed it.
        e = find(event);
        if (!e)
            return;
        // If listeners were removed, the list may now be shorter, and indices past its end are
        // skipped. The local copy of the shared entry keeps it alive while it runs, even if it
        // removes itself.
        if (n < int(e->listeners.size())) {
            std::shared_ptr<Entry> entry = e->listeners[size_t(n)];
            if (entry->cpp) {
                entry->cpp(payload);
            } else if (entry->js.isCallable()) {
                QJSValue fn = entry->js;
                QJSEngine *engine = qjsEngine(this);
                if (engine)
                    fn.call({engine->toScriptValue(payload)});
                else
                    fn.call();
            }
        }
        --n;
    }
}

int EventBus::listenerCount(const QString &event) const
{
    const Event *e = find(event);
    // -1 sets an event never registered, or dropped by offBusAll, apart from one whose listeners
    // were all removed one by one, which gives 0.
    return e ? int(e->listeners.size()) : -1;
}

bool EventBus::hasEvent(const QString &event) const
{
    return find(event) != nullptr;
}
