/*
 * Keeps a table of confetti pieces, each drawn once as start and end offsets and three spin
 * multipliers, plus one colour per piece. pieceAt turns progress t into a place by easing from a
 * start near (offsetX, offsetY) to an end past the area along the two curves, and into turns that
 * grow linearly with t. Each visible change bumps the revision and emits changed; setCount and
 * setRandom build a new table, which draws the colours again.
 */
#include "ConfettiPieces.h"

#include <QtMath>

#include "BeeSources.h"

ConfettiPieces::ConfettiPieces(QObject *parent) : QObject(parent)
{
    buildTable(50);
}

ConfettiPieces::~ConfettiPieces() = default;

double ConfettiPieces::horizontalCurve(double t)
{
    // At t = 1 this gives 0.5, so a piece covers only half the way to its horizontal end when the
    // burst finishes; at t = 0.5 it gives 0.375.
    return t - t * t / 2.0;
}

double ConfettiPieces::verticalCurve(double t)
{
    // The curve dips below zero before t = 0.25 (about -0.02 at t = 0.125) and reaches 1 at t = 1,
    // so pieces rise a little, then fall to their end height.
    return 4.0 / 3.0 * t * t - t / 3.0;
}

QString ConfettiPieces::directionText(Direction d)
{
    return d == FowardX ? QStringLiteral("PopDirection.fowardX") : QStringLiteral("PopDirection.backwardX");
}

const QList<QColor> &ConfettiPieces::palette()
{
    static const QList<QColor> colours {
        QColor(0xFFEF6C00), QColor(0xFF2E7D32), QColor(0xFFC62828), QColor(0xFFE65100),
        QColor(0xFFF9A825), QColor(0xFF66BB6A), QColor(0xFF1565C0), QColor(0xFF1976D2),
        QColor(0xFF00695C), QColor(0xFF9C27B0), QColor(0xFF795548), QColor(0xFFFFEB3B),
        QColor(0xFFEF5350), QColor(0xFFE91E63),
    };
    return colours;
}

BeeRandom &ConfettiPieces::random()
{
    if (m_random)
        return *m_random;
    // one generator seeded from entropy for the whole table: generators made per
    // piece in the same instant would give every piece the same draw
    if (!m_own)
        m_own = std::make_unique<SeededRandom>();
    return *m_own;
}

void ConfettiPieces::setRandom(BeeRandom *r)
{
    m_random = r;
    // Rebuilding with the current count makes every draw of the table and its colours come from
    // the given generator.
    buildTable(count());
}

void ConfettiPieces::buildTable(int n)
{
    m_pieces.clear();
    BeeRandom &r = random();
    for (int i = 0; i < n; ++i) {
        Piece p;
        const double r1 = r.unit(), r2 = r.unit(), r3 = r.unit(), r4 = r.unit();
        // Subtracting 0.5 centres each start offset on the emitter: a draw of 0.8 gives dx0 = 15
        // and dy0 = 45.
        p.dx0 = (r1 - 0.5) * 50;
        p.dy0 = (r2 - 0.5) * 150;
        p.dx1 = (r3 - 0.5) * 900;
        p.dy1 = r4 * 1000;
        p.kx = 1 + r.bounded(7);
        p.ky = 1 + r.bounded(7);
        p.kz = 1 + r.bounded(5);
        m_pieces.append(p);
    }
    redrawColors();
}

void ConfettiPieces::redrawColors()
{
    BeeRandom &r = random();
    m_colors.clear();
    for (int i = 0; i < m_pieces.size(); ++i) {
        QColor c = palette().at(r.bounded(int(palette().size())));
        c.setAlpha(200 + r.bounded(55));
        m_colors.append(c);
    }
    ++m_revision;
    Q_EMIT changed();
}

void ConfettiPieces::setDirection(Direction d)
{
    if (d == m_direction)
        return;
    m_direction = d;
    ++m_revision;
    Q_EMIT changed();
}

void ConfettiPieces::setCount(int n)
{
    // Asking for 600 builds 500 pieces; asking for the current count keeps the table and colours
    // as they are.
    n = qBound(0, n, 500);
    if (n == count())
        return;
    buildTable(n);
}

#define BEE_SETTER(name, member)                                                                   \
    void ConfettiPieces::name(qreal v)                                                             \
    {                                                                                              \
        if (qFuzzyCompare(v, member))                                                              \
            return;                                                                                \
        member = v;                                                                                \
        ++m_revision;                                                                              \
        Q_EMIT changed();                                                                          \
    }
BEE_SETTER(setOffsetX, m_offsetX)
BEE_SETTER(setOffsetY, m_offsetY)
BEE_SETTER(setAreaWidth, m_w)
BEE_SETTER(setAreaHeight, m_h)
#undef BEE_SETTER

double ConfettiPieces::xAt(int i, double t) const
{
    const Piece &p = m_pieces.at(i);
    double x0, x1;
    // With a 400-wide area, offsetX -60, dx0 10 and dx1 100: forward, x0 = -50 and x1 = 500, so at
    // t = 1 x = -50 + 0.5 * 550 = 225; backward starts at 450 and aims at -100.
    if (m_direction == FowardX) {
        x0 = m_offsetX + p.dx0;
        x1 = m_w + p.dx1;
    } else {
        x0 = (m_w - m_offsetX) - p.dx0;
        x1 = 0 - p.dx1;
    }
    return x0 + horizontalCurve(t) * (x1 - x0);
}

double ConfettiPieces::yAt(int i, double t) const
{
    const Piece &p = m_pieces.at(i);
    const double y0 = m_offsetY + p.dy0;
    const double y1 = m_h + p.dy1;
    return y0 + verticalCurve(t) * (y1 - y0);
}

QVariantMap ConfettiPieces::pieceAt(int i, double t) const
{
    if (i < 0 || i >= m_pieces.size())
        return {{"x", -1000.0}, {"y", -1000.0}, {"rx", 0.0}, {"ry", 0.0}, {"rz", 0.0}};
    const Piece &p = m_pieces.at(i);
    // Turns are 180 degrees times the multiplier times t, so kx = 3 gives 540 degrees at t = 1.
    return {
        {"x", xAt(i, t)},
        {"y", yAt(i, t)},
        {"rx", 180.0 * p.kx * t},
        {"ry", 180.0 * p.ky * t},
        {"rz", 180.0 * p.kz * t},
    };
}

QColor ConfettiPieces::colorOf(int i) const
{
    return (i >= 0 && i < m_colors.size()) ? m_colors.at(i) : QColor(Qt::transparent);
}
