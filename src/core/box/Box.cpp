#include "Box.h"

#include <QHash>
#include <QQmlEngine>

namespace {
QHash<QString, Box *> &registry()
{
    static QHash<QString, Box *> boxes;
    return boxes;
}
} // namespace

Box::Box(const QString &name, QObject *parent) : QObject(parent), m_name(name.toLower())
{
    registry().insert(m_name, this);
}

Box *Box::byName(const QString &name)
{
    return registry().value(name.toLower(), nullptr);
}

Box *Box::openInMemory(const QString &name)
{
    if (Box *b = byName(name))
        return b;
    return new Box(name);
}

void Box::closeAll()
{
    const auto boxes = registry().values();
    registry().clear();
    qDeleteAll(boxes);
}

QVariant Box::get(const QString &key) const
{
    return m_values.value(key);
}

bool Box::contains(const QString &key) const
{
    return m_values.contains(key);
}

QStringList Box::keys() const
{
    return m_values.keys();
}

void Box::put(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
    Q_EMIT changed(key);
}

void Box::remove(const QString &key)
{
    if (m_values.remove(key))
        Q_EMIT changed(key);
}

ScoreBox::ScoreBox(QObject *parent) : QObject(parent) {}

ScoreBox *ScoreBox::instance()
{
    static ScoreBox *s = new ScoreBox;
    return s;
}

ScoreBox *ScoreBox::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QVariant ScoreBox::get(const QString &key) const
{
    Box *b = Box::score();
    return b ? b->get(key) : QVariant();
}

void ScoreBox::put(const QString &key, const QVariant &value)
{
    if (Box *b = Box::score()) {
        b->put(key, value);
        Q_EMIT changed(key);
    }
}

void ScoreBox::remove(const QString &key)
{
    if (Box *b = Box::score()) {
        b->remove(key);
        Q_EMIT changed(key);
    }
}

bool ScoreBox::contains(const QString &key) const
{
    Box *b = Box::score();
    return b && b->contains(key);
}
