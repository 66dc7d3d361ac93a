#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <QQuickItem>

// The screen data of the game screens. init(item) reads the size of the window that
// shows the item (its logical size; a desktop window has no safe-area insets);
// safeBlockVertical = (height - top inset - bottom inset) / 100.
class SizeConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal screenWidth READ screenWidth NOTIFY changed)
    Q_PROPERTY(qreal screenHeight READ screenHeight NOTIFY changed)
    Q_PROPERTY(qreal safeAreaHorizontal READ safeAreaHorizontal NOTIFY changed)
    Q_PROPERTY(qreal safeAreaVertical READ safeAreaVertical NOTIFY changed)
    Q_PROPERTY(qreal safeBlockVertical READ safeBlockVertical NOTIFY changed)

public:
    explicit SizeConfig(QObject *parent); // no default: QML must use create()
    static SizeConfig *instance();
    static SizeConfig *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void init(QQuickItem *context);
    // The same from explicit screen data (phones hand their insets in).
    Q_INVOKABLE void initWith(qreal width, qreal height, qreal topInset = 0, qreal bottomInset = 0,
                              qreal leftInset = 0, qreal rightInset = 0);

    qreal screenWidth() const { return m_width; }
    qreal screenHeight() const { return m_height; }
    qreal safeAreaHorizontal() const { return m_horizontal; }
    qreal safeAreaVertical() const { return m_vertical; }
    qreal safeBlockVertical() const { return m_blockVertical; }

signals:
    void changed();

private:
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_horizontal = 0;
    qreal m_vertical = 0;
    qreal m_blockVertical = 0;
};

// The text scale factor of the game screens: window width / 1400 * 2, kept within 1
// and 2. The context is an item (the width of its window) or a width.
class ScaleSize : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ScaleSize(QObject *parent = nullptr) : QObject(parent) {}
    static ScaleSize *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE double textScaleFactor(const QVariant &context) const;
    static double textScaleFactorForWidth(double width);
};
