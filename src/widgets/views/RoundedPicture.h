#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A picture of the application's assets inside a rounded frame: the picture is cut to
// the frame's rounded corners (an item's clip is only ever a square), and the border is
// drawn over the picture, so that neither hides the other.
//   RoundedPicture { asset: "assets/images/cheque.jpg"; radius: 15; borderWidth: 2; borderColor: "white" }
// `cover` crops the picture to fill the frame in shape; otherwise it is stretched.
class RoundedPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY assetChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY frameChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY frameChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY frameChanged)
    Q_PROPERTY(bool cover READ cover WRITE setCover NOTIFY frameChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY assetChanged)

public:
    explicit RoundedPicture(QQuickItem *parent = nullptr);

    QString asset() const { return m_asset; }
    void setAsset(const QString &asset);
    qreal radius() const { return m_radius; }
    void setRadius(qreal r);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal w);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c);
    bool cover() const { return m_cover; }
    void setCover(bool on);
    bool valid() const { return !m_source.isNull(); }

    void paint(QPainter *painter) override;

    // The frame drawn at that size: the picture cut to the rounded rectangle and the
    // border inside its edge; the corners outside the rounding stay transparent.
    static QImage framed(const QImage &source, const QSizeF &size, qreal radius, qreal borderWidth,
                         const QColor &borderColor, bool cover, qreal dpr = 1.0);

Q_SIGNALS:
    void assetChanged();
    void frameChanged();

private:
    QString m_asset;
    QImage m_source;
    qreal m_radius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::white;
    bool m_cover = false;
};
