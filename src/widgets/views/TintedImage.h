#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An asset picture drawn in one colour: every pixel keeps its coverage and takes the
// colour, the way a single-colour icon picture is tinted (the trophy in white on a
// tile of its own colour):
//
//   TintedImage { asset: "assets/images/ic_trophy.png"; color: "white"; height: 20; width: 20 }
//
// The picture keeps its shape, centred in the item. A picture that is not among the
// assets draws nothing.
class TintedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY assetChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY assetChanged)

public:
    explicit TintedImage(QQuickItem *parent = nullptr);

    QString asset() const { return m_asset; }
    void setAsset(const QString &asset);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool valid() const { return !m_source.isNull(); }

    void paint(QPainter *painter) override;

    // The picture of an application asset ("assets/images/x.png", also with ":/" or
    // "qrc:/" before it); a null image for anything outside the assets.
    static QImage assetImage(const QString &asset);
    // The picture of an asset path ("assets/images/x.png") drawn in the colour at that
    // size, kept in shape and centred; a null image for a missing asset.
    static QImage tinted(const QImage &source, const QColor &color, const QSize &size);

signals:
    void assetChanged();
    void colorChanged();

private:
    QString m_asset;
    QColor m_color = Qt::white;
    QImage m_source;
    QImage m_cache;
};
