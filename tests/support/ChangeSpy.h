#pragma once

// Watches an object's change signals (every signal named "...Changed") and its
// properties, its own and those its classes below QObject declare: which signals a
// step emitted, and which properties changed in it without their notify signal.

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ChangeSpy
{
public:
    explicit ChangeSpy(QObject *object) : m_object(object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = firstMethod(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name().endsWith("Changed"))
                m_spies.push_back({m, std::make_unique<QSignalSpy>(object, m)});
        }
        begin();
    }

    // A new step: the values as they stand, no signal seen yet.
    void begin()
    {
        m_values.clear();
        const QMetaObject *meta = m_object->metaObject();
        for (int i = firstProperty(); i < meta->propertyCount(); ++i)
            m_values.append(meta->property(i).read(m_object));
        for (auto &s : m_spies)
            s.spy->clear();
    }

    // The signals emitted since begin(), sorted.
    QStringList fired() const
    {
        QStringList out;
        for (const auto &s : m_spies)
            if (!s.spy->isEmpty())
                out.append(QString::fromLatin1(s.method.name()));
        out.sort();
        return out;
    }

    int count(const char *name) const
    {
        for (const auto &s : m_spies)
            if (s.method.name() == name)
                return int(s.spy->count());
        return 0;
    }

    // The properties that read differently than at begin() although their notify
    // signal was not emitted: a page bound to them would go on showing the old value.
    QStringList unannounced() const
    {
        QStringList out;
        const QMetaObject *meta = m_object->metaObject();
        for (int i = firstProperty(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.read(m_object) == m_values.at(i - firstProperty()))
                continue;
            if (!p.hasNotifySignal() || !fired().contains(QString::fromLatin1(p.notifySignal().name())))
                out.append(QString::fromLatin1(p.name()));
        }
        return out;
    }

private:
    // QObject's own signals and properties are left out.
    static int firstMethod() { return QObject::staticMetaObject.methodCount(); }
    static int firstProperty() { return QObject::staticMetaObject.propertyCount(); }

    struct Spy
    {
        QMetaMethod method;
        std::unique_ptr<QSignalSpy> spy;
    };
    QObject *m_object;
    std::vector<Spy> m_spies;
    QVariantList m_values;
};

// One step of a game for checkChangeSteps: its name, what it does, and, when given,
// the only signals it may emit.
struct ChangeStep
{
    const char *name;
    std::function<void()> run;
    std::optional<QStringList> fired = std::nullopt;
};

// Runs the steps in order: each must announce every property it changed through that
// property's signal, and a step that names its signals must emit exactly those.
inline void checkChangeSteps(QObject *object, const QList<ChangeStep> &steps)
{
    ChangeSpy spy(object);
    for (const ChangeStep &step : steps) {
        spy.begin();
        step.run();
        const QStringList missed = spy.unannounced();
        QVERIFY2(missed.isEmpty(),
                 qPrintable(QString::fromLatin1(step.name) + QStringLiteral(": ") + missed.join(QStringLiteral(", "))));
        if (step.fired)
            QVERIFY2(spy.fired() == *step.fired,
                     qPrintable(QString::fromLatin1(step.name) + QStringLiteral(": ")
                                + spy.fired().join(QStringLiteral(", "))));
    }
}
