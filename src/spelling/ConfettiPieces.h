#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class BeeRandom;

// The rules of one confetti emitter (the page's PartyPopperGenerator): a table of
// pieces made once, and each piece's place and turn as a function of the burst's
// progress t (0 at rest, 1 at the end). The view only draws what pieceAt answers.
class ConfettiPieces : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Direction direction READ direction WRITE setDirection NOTIFY changed)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY changed)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY changed)
    Q_PROPERTY(qreal areaWidth READ areaWidth WRITE setAreaWidth NOTIFY changed)
    Q_PROPERTY(qreal areaHeight READ areaHeight WRITE setAreaHeight NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    enum Direction { FowardX, BackwardX };
    Q_ENUM(Direction)

    struct Piece {
        double dx0, dy0, dx1, dy1;
        int kx, ky, kz;
    };

    explicit ConfettiPieces(QObject *parent = nullptr);
    ~ConfettiPieces() override;

    // The page's curves: h(t) = t - t^2/2 and v(t) = 4/3 t^2 - t/3.
    static double horizontalCurve(double t);
    static double verticalCurve(double t);
    // "PopDirection.fowardX" / "PopDirection.backwardX".
    static QString directionText(Direction d);
    static const QList<QColor> &palette();

    // Tests: the draws of the table and the colours (owned by the caller), then a
    // new table.
    void setRandom(BeeRandom *random);

    Direction direction() const { return m_direction; }
    void setDirection(Direction d);
    int count() const { return int(m_pieces.size()); }
    void setCount(int n);
    qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal v);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal v);
    qreal areaWidth() const { return m_w; }
    void setAreaWidth(qreal v);
    qreal areaHeight() const { return m_h; }
    void setAreaHeight(qreal v);
    int revision() const { return m_revision; }

    const QList<Piece> &pieces() const { return m_pieces; }

    // x, y (top-left), rx, ry, rz (degrees) of piece i at progress t.
    Q_INVOKABLE QVariantMap pieceAt(int i, double t) const;
    Q_INVOKABLE QColor colorOf(int i) const;
    // The colours are drawn again (each build of the emitter).
    Q_INVOKABLE void redrawColors();

    double xAt(int i, double t) const;
    double yAt(int i, double t) const;

Q_SIGNALS:
    void changed();

private:
    void buildTable(int n);
    BeeRandom &random();

    Direction m_direction = FowardX;
    qreal m_offsetX = -60;
    qreal m_offsetY = 30;
    qreal m_w = 0;
    qreal m_h = 0;
    QList<Piece> m_pieces;
    QList<QColor> m_colors;
    int m_revision = 0;
    BeeRandom *m_random = nullptr;
    std::unique_ptr<BeeRandom> m_own;
};
