#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

class QQmlEngine;
class QJSEngine;

// The fifteen prize rungs of the Millionaire ladder and the texts the result dialogs
// derive from them: the amount in words on a cheque, the cheque's date, the answer
// letter of the Windows explanation, and the look of each rung of the phone ladder.
namespace Ladder {

struct Rung
{
    int amount;
    const char *label;          // "₦ 1,000"; empty for the top rung
    double bottomHighlighted;   // bottom edge as a fraction of the window height
    double bottomOther;
    const char *stillToWin;     // picture while the rung is still to win
};

inline constexpr int kRungCount = 15;
const std::array<Rung, kRungCount> &rungs();

// "Five hundred Naira only" ... "1 MILLION"; "Zero" for a value not on the ladder.
QString amountInWords(int prize);
// The cheque's date: "yyyy-MM-dd " (with one trailing blank).
QString chequeDate(const QDate &date);
// "The correct answer is A".."D": the first option of the display order whose number
// equals right_ans; D when none of the first three does.
QString answerText(const QVariantList &optionOrder, const QString &rightAns);

enum class RungLook { Highlighted, StillToWin, Passed };
// How rung number n (1..15) looks after winning prize.
RungLook lookOf(int rungNumber, int prize);

} // namespace Ladder

// QML face: PrizeLadder.amountInWords(prize), PrizeLadder.rungsFor(prize) ...
class PrizeLadder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PrizeLadder(QObject *parent); // no default: QML must use create()
    static PrizeLadder *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QString amountInWords(int prize) const { return Ladder::amountInWords(prize); }
    Q_INVOKABLE QString todayText() const { return Ladder::chequeDate(QDate::currentDate()); }
    Q_INVOKABLE QString answerText(const QVariantList &optionOrder, const QVariant &rightAns) const;
    Q_INVOKABLE QVariantList amounts() const;
    // One map per rung, bottom to top: number, amount, label, picture, heightFactor
    // (of the window height), bottomFactor, highlighted, passed, top (rung 15).
    Q_INVOKABLE QVariantList rungsFor(int prize) const;
};
