#pragma once

#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>
#include <initializer_list>

// An object's change signals, emitted by what did change. watch() takes a few of the
// object's signals; every property that notifies through one of them is read, and
// announce() emits each of those signals once when one of its properties now reads
// differently than at the last call. A game calls announce() after each of its steps:
// a clock tick then announces the clock alone, and a binding on the question is not
// evaluated again for it.
class ChangeSignals
{
public:
    template <typename Obj> void watch(Obj *object, std::initializer_list<void (Obj::*)()> groups)
    {
        QList<QMetaMethod> methods;
        for (auto g : groups)
            methods.append(QMetaMethod::fromSignal(g));
        watch(object, methods);
    }
    // Takes the properties' values as they stand now, without announcing anything.
    void watch(QObject *object, const QList<QMetaMethod> &groups);
    void announce();

private:
    struct Watched
    {
        QMetaProperty property;
        int group;
        QVariant last;
    };
    QObject *m_object = nullptr;
    QList<QMetaMethod> m_groups;
    QList<Watched> m_watched;
};
