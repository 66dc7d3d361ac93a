/*
 * Holds the three bounded choices and derives colours from fixed palettes indexed by them. Each
 * setter ignores values that are out of range or unchanged, so the single changed signal fires
 * only when one of the choices really moves. The list colour and stem are read from WordLists at
 * the chosen index.
 */
#include "BeeSettings.h"

#include <QColor>

#include "WordLists.h"

namespace {
const QList<QColor> &lengthPalette()
{
    // Five colours, one for each word length from 4 to 8, indexed by length - 4.
    static const QList<QColor> c {QColor(0xFF81C784), QColor(0xFF4CAF50), QColor(0xFF4DB6AC), QColor(0xFF009688),
                                  QColor(0xFFF06292)};
    return c;
}
const QList<QColor> &attemptPalette()
{
    // Eight colours, one for each attempt count from 1 to 8, indexed by attempts - 1.
    static const QList<QColor> c {QColor(0xFFF4511E), QColor(0xFFFFA726), QColor(0xFF00BCD4), QColor(0xFF42A5F5),
                                  QColor(0xFF1E88E5), QColor(0xFF26A69A), QColor(0xFF00897B), QColor(0xFF388E3C)};
    return c;
}
QVariantList toVariants(const QList<QColor> &colours)
{
    QVariantList out;
    for (const QColor &c : colours)
        out << c;
    return out;
}
} // namespace

BeeSettings::BeeSettings(QObject *parent) : QObject(parent) {}

void BeeSettings::setWordLength(int n)
{
    // A value outside 4 to 8, such as 3 or 9, is ignored and the previous length stays.
    if (n < 4 || n > 8 || n == m_wordLength)
        return;
    m_wordLength = n;
    Q_EMIT changed();
}

void BeeSettings::setMaxAttempts(int n)
{
    if (n < 1 || n > 8 || n == m_maxAttempts)
        return;
    m_maxAttempts = n;
    Q_EMIT changed();
}

void BeeSettings::setSelectedDicBook(int id)
{
    // The upper bound is the number of lists WordLists holds.
    if (id < 0 || id >= WordLists::dicBooks().size() || id == m_dicBook)
        return;
    m_dicBook = id;
    Q_EMIT changed();
}

QVariantList BeeSettings::dicBooks() const
{
    QVariantList rows;
    int id = 0;
    for (const DicBook &b : WordLists::dicBooks())
        rows << QVariantMap {{"id", id++}, {"stem", b.stem}, {"title", b.title}, {"decoration", b.decoration},
                             {"color", b.color}};
    return rows;
}

QVariantList BeeSettings::lengthColors() const { return toVariants(lengthPalette()); }
QVariantList BeeSettings::attemptColors() const { return toVariants(attemptPalette()); }
// For example, length 5 reads index 1.
QColor BeeSettings::lengthColor() const { return lengthPalette().at(m_wordLength - 4); }
QColor BeeSettings::attemptColor() const { return attemptPalette().at(m_maxAttempts - 1); }
// This relies on m_dicBook being a valid index. The default 0 needs WordLists to hold at least one
// list.
QColor BeeSettings::dicBookColor() const { return WordLists::dicBooks().at(m_dicBook).color; }
QString BeeSettings::dicBookStem() const { return WordLists::dicBooks().at(m_dicBook).stem; }
