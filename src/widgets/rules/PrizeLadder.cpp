/*
 * Holds the fixed fifteen-rung prize table and derives from it the texts and looks that the result
 * dialogs show. lookOf compares a rung's amount with the prize won. rungsFor turns that look into
 * a picture, a height and a bottom edge per rung for QML. amountInWords and answerText are plain
 * lookups over the prize and the displayed option order.
 */
#include "PrizeLadder.h"

#include <QQmlEngine>

namespace Ladder {

namespace {
constexpr const char *kAmounts = "assets/images/amounts.png";
constexpr const char *kBig = "assets/images/bigAmount.png";
constexpr const char *kMillion = "assets/images/million.png";
constexpr const char *kHighlighted = "assets/images/correct_answer.png";
constexpr const char *kPassed = "assets/images/useds.png";

// Ordered bottom to top, with rung n at index n - 1; lookOf and rungsFor depend on this order.
const std::array<Rung, kRungCount> kRungs = {{
    {500, "₦ 500", 0.059, 0.07, kPassed},
    {1000, "₦ 1,000", 0.112, 0.123, kAmounts},
    {2000, "₦ 2,000", 0.166, 0.177, kAmounts},
    {3000, "₦ 3,000", 0.219, 0.23, kAmounts},
    {5000, "₦ 5,000", 0.272, 0.283, kBig},
    {7500, "₦ 7,500", 0.325, 0.336, kAmounts},
    {10000, "₦ 10,000", 0.379, 0.39, kAmounts},
    {12500, "₦ 12,500", 0.434, 0.445, kAmounts},
    {15000, "₦ 15,000", 0.489, 0.5, kAmounts},
    {25000, "₦ 25,000", 0.542, 0.553, kBig},
    {50000, "₦ 50,000", 0.595, 0.606, kAmounts},
    {100000, "₦ 100,000", 0.649, 0.66, kAmounts},
    {250000, "₦ 250,000", 0.704, 0.715, kAmounts},
    {500000, "₦ 500,000", 0.759, 0.77, kAmounts},
    {1000000, "", 0.826, 0.826, kMillion},
}};
} // namespace

const std::array<Rung, kRungCount> &rungs()
{
    return kRungs;
}

QString amountInWords(int prize)
{
    // Only the exact ladder amounts have words; any other value, 0 included, gives "Zero".
    switch (prize) {
    case 500: return QStringLiteral("Five hundred Naira only");
    case 1000: return QStringLiteral("One thousand naira Only");
    case 2000: return QStringLiteral("Two thousand naira Only");
    case 3000: return QStringLiteral("Three thousand naira Only");
    case 5000: return QStringLiteral("Five thousand naira Only");
    case 7500: return QStringLiteral("Seven thousand, Five hundred naira Only");
    case 10000: return QStringLiteral("Ten thousand naira Only");
    // 12,500 is spelled in full (not "Twelve thousand").
    case 12500: return QStringLiteral("Twelve thousand five hundred naira Only");
    case 15000: return QStringLiteral("Fifteen thousand naira Only");
    case 25000: return QStringLiteral("Twenty-five thousand naira Only");
    case 50000: return QStringLiteral("Fifty thousand naira Only");
    case 100000: return QStringLiteral("One hundred thousand naira Only");
    case 250000: return QStringLiteral("Two hundred and Fifty thousand naira Only");
    case 500000: return QStringLiteral("Five hundred thousand naira Only");
    case 1000000: return QStringLiteral("1 MILLION");
    default: return QStringLiteral("Zero");
    }
}

QString chequeDate(const QDate &date)
{
    // An invalid date formats as an empty string, so the result is then only the blank.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ');
}

QString answerText(const QVariantList &optionOrder, const QString &rightAns)
{
    static const char letters[] = {'A', 'B', 'C'};
    // Example: the order [3, 1, 4, 2] with right_ans "1" matches at place 1 and gives B; entries
    // that are not numbers are skipped.
    for (int i = 0; i < 3 && i < optionOrder.size(); ++i) {
        bool ok = false;
        const qlonglong n = optionOrder.at(i).toLongLong(&ok);
        // The comparison is of decimal text, so a right_ans of "01" never matches 1.
        if (ok && QString::number(n) == rightAns)
            return QStringLiteral("The correct answer is ") + QLatin1Char(letters[i]);
    }
    return QStringLiteral("The correct answer is D");
}

RungLook lookOf(int rungNumber, int prize)
{
    // at() throws std::out_of_range for a rung number outside 1 to 15.
    const Rung &r = kRungs.at(rungNumber - 1);
    if (prize == r.amount)
        return RungLook::Highlighted;
    // Rung 1 is never StillToWin, so with a prize below 500 it shows as passed. Example: a prize
    // of 5000 makes rung 5 highlighted, rungs 6 to 15 still to win and rungs 1 to 4 passed.
    if (rungNumber > 1 && prize < r.amount)
        return RungLook::StillToWin;
    return RungLook::Passed;
}

} // namespace Ladder

PrizeLadder::PrizeLadder(QObject *parent) : QObject(parent) {}

PrizeLadder *PrizeLadder::create(QQmlEngine *, QJSEngine *)
{
    // Each call makes a fresh object, unlike GameScores and AppTheme, which hand out one shared
    // instance.
    return new PrizeLadder(nullptr);
}

QString PrizeLadder::answerText(const QVariantList &optionOrder, const QVariant &rightAns) const
{
    // right_ans is compared through its text form, so an int and a string of digits both match.
    return Ladder::answerText(optionOrder, rightAns.toString());
}

QVariantList PrizeLadder::amounts() const
{
    QVariantList out;
    for (const auto &r : Ladder::rungs())
        out << r.amount;
    return out;
}

QVariantList PrizeLadder::rungsFor(int prize) const
{
    QVariantList out;
    for (int n = 1; n <= Ladder::kRungCount; ++n) {
        const Ladder::Rung &r = Ladder::rungs().at(n - 1);
        const Ladder::RungLook look = Ladder::lookOf(n, prize);
        const bool top = n == Ladder::kRungCount;
        const bool highlighted = look == Ladder::RungLook::Highlighted;
        QString picture;
        switch (look) {
        case Ladder::RungLook::Highlighted: picture = QStringLiteral("assets/images/correct_answer.png"); break;
        case Ladder::RungLook::StillToWin: picture = QString::fromUtf8(r.stillToWin); break;
        case Ladder::RungLook::Passed: picture = QStringLiteral("assets/images/useds.png"); break;
        }
        // The top rung is always 0.045 tall, highlighted or not; otherwise a highlighted rung
        // takes 0.075 and the others 0.055.
        double height = highlighted ? 0.075 : 0.055;
        if (top)
            height = 0.045;
        QVariantMap m;
        m.insert(QStringLiteral("number"), n);
        m.insert(QStringLiteral("amount"), r.amount);
        m.insert(QStringLiteral("label"), QString::fromUtf8(r.label));
        m.insert(QStringLiteral("picture"), picture);
        m.insert(QStringLiteral("heightFactor"), height);
        // The highlighted rung sits on its own bottom edge; for rung 15 both edges are 0.826.
        m.insert(QStringLiteral("bottomFactor"), highlighted ? r.bottomHighlighted : r.bottomOther);
        m.insert(QStringLiteral("highlighted"), highlighted);
        m.insert(QStringLiteral("passed"), look == Ladder::RungLook::Passed);
        m.insert(QStringLiteral("top"), top);
        out << m;
    }
    return out;
}
