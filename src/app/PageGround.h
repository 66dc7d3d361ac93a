#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

// The colour a page shows most, for the window system to paint in the window from the
// moment it maps it until the page's first frame is drawn: the colour of the last
// rectangle or picture drawn over the whole page (its background, or one of its
// content, inside a scroll view too; a picture by its mean colour).
class PageGround : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PageGround(QObject *parent = nullptr);

    // `fallback` where the page has no such ground, or there is no page.
    Q_INVOKABLE static QColor of(QQuickItem *page, const QColor &fallback);
    // The mean colour of a picture (qrc:, file: or a path), read once; invalid when it
    // cannot be read.
    static QColor meanColour(const QUrl &source);
};
