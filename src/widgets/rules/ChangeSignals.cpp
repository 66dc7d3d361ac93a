#include "ChangeSignals.h"

#include <QMetaObject>

void ChangeSignals::watch(QObject *object, const QList<QMetaMethod> &groups)
{
    m_object = object;
    m_groups = groups;
    m_watched.clear();
    // The properties of the whole class below QObject: a game's own and its bases'.
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (!p.hasNotifySignal())
            continue;
        const int group = int(groups.indexOf(p.notifySignal()));
        if (group >= 0)
            m_watched.append({p, group, p.read(object)});
    }
}

void ChangeSignals::announce()
{
    if (!m_object)
        return;
    // Every value is taken before any signal goes out: a receiver that changes the
    // object again announces its own changes against these.
    QList<bool> fire(m_groups.size(), false);
    for (Watched &w : m_watched) {
        QVariant now = w.property.read(m_object);
        if (now != w.last) {
            w.last = std::move(now);
            fire[w.group] = true;
        }
    }
    for (qsizetype g = 0; g < m_groups.size(); ++g)
        if (fire.at(g))
            m_groups.at(g).invoke(m_object, Qt::DirectConnection);
}
