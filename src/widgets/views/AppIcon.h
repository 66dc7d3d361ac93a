#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One icon of assets/icons, drawn in one colour at any size:
//
//   AppIcon { name: "arrow_back"; color: "white"; size: 24 }
//
// The icon files are single-colour SVGs; the icon's shape is drawn in `color` (the
// files' own fill is ignored), so one file serves every theme. An unknown name draws
// nothing and says so once as a QML warning.
class AppIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY nameChanged)

public:
    explicit AppIcon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    bool valid() const { return !m_svg.isEmpty(); }

    void paint(QPainter *painter) override;

    // The resource path of an icon name (":/assets/icons/<name>.svg"); empty when
    // there is no such icon.
    static QString iconPath(const QString &name);

signals:
    void nameChanged();
    void colorChanged();
    void sizeChanged();

protected:
    void componentComplete() override;
    // No node while the icon is smaller than one pixel (a growing logo starts at 0):
    // Qt's painter has no picture of its own to draw on then.
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    void load();

    QString m_name;
    QColor m_color = QColor(0x21, 0x21, 0x21);
    qreal m_size = 24;
    QByteArray m_svg;
    QImage m_cache;
    bool m_complete = false;
};
