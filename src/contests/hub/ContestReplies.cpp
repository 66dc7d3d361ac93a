/*
 * Turns the service's decoded replies into the plain maps and lists the contest screens bind to.
 * Each function reads only its argument and fills blanks or defaults where fields are missing or
 * have an odd type. Cards are built from raw JSON rows through ContestRules' lenient scalar
 * readers, and only upcoming cards also get countdown labels computed against the given time.
 */
#include "ContestReplies.h"

#include <QDebug>

#include "ContestRules.h"
#include "ContestsLog.h"

namespace ContestReplies {

QVariantMap card(const Json &row, const QString &listType, const QDateTime &now)
{
    // A row that is not an object, or a missing key, gives a null Json. scalarText turns that into
    // "" and isMarked into false, which is how a card of blanks comes about.
    auto field = [&row](const char *key) -> Json {
        if (!row.is_object())
            return Json();
        auto it = row.find(key);
        return it == row.end() ? Json() : *it;
    };
    const QString idText = ContestRules::scalarText(field("id"));
    bool ok = false;
    // contestId is numeric only when the id text parses as a 64-bit integer. "12" and a JSON 12.0
    // (written as "12") give 12, while "12.5" or "" give 0; idText always keeps the text.
    const qint64 id = idText.toLongLong(&ok);
    QVariantMap m{{QStringLiteral("contestId"), ok ? QVariant(id) : QVariant(0)},
                  {QStringLiteral("idText"), idText},
                  {QStringLiteral("name"), ContestRules::scalarText(field("name"))},
                  {QStringLiteral("prize"), ContestRules::scalarText(field("no_of_user_prize"))},
                  {QStringLiteral("coin"), ContestRules::scalarText(field("price"))},
                  {QStringLiteral("joined"), ContestRules::isMarked(field("is_buy"))},
                  {QStringLiteral("played"), ContestRules::isMarked(field("is_played"))}};
    if (listType == QLatin1String("upcoming")) {
        const QString start = ContestRules::scalarText(field("start_date"));
        const ContestRules::Countdown c = ContestRules::countdown(start, now);
        qCDebug(lcContests).noquote() << now.toString(Qt::ISODate) << start << "===> " + QString::number(c.days);
        const QString end = ContestRules::shortDate(ContestRules::scalarText(field("end_date")));
        m.insert(QStringLiteral("daysLabel"), c.daysLabel);
        m.insert(QStringLiteral("startLabel"), c.startLabel);
        m.insert(QStringLiteral("started"), c.started);
        // A missing or unparsable end date shows the shared unknown-date label, not an empty
        // string.
        m.insert(QStringLiteral("endLabel"), end.isEmpty() ? ContestRules::unknownDateLabel() : end);
    }
    return m;
}

QList<Json> listRows(const ContentModel &reply)
{
    QList<Json> raw;
    // Rows whose JSON conversion yields nothing are skipped, so the list may be shorter than the
    // reply's "result".
    if (reply.result)
        for (const auto &row : *reply.result)
            if (auto json = row.toJson())
                raw.append(*json);
    return raw;
}

Board board(const ContestLeaderModel &reply)
{
    Board out;
    if (reply.player) {
        // Positions are numbered from 1 in the order the reply lists the players, not from any
        // rank field.
        int position = 0;
        for (const auto &p : *reply.player) {
            // An empty time stays empty; otherwise 42 becomes "42 seconds".
            const QString time = ContestRules::scalarText(p.time);
            out.players.append(QVariantMap{
                    {QStringLiteral("position"), ++position},
                    {QStringLiteral("fullname"), p.fullname.value_or(QString())},
                    {QStringLiteral("schoolName"), p.schoolName.value_or(QString())},
                    {QStringLiteral("time"), time.isEmpty() ? QString() : time + QStringLiteral(" seconds")},
                    {QStringLiteral("score"), ContestRules::scalarText(p.score)},
                    {QStringLiteral("analysisJson"), p.analysisJson.value_or(QStringLiteral("null"))}});
        }
    }
    // Only the first "user" row is read; when there is none, me stays an empty map.
    if (reply.user && !reply.user->isEmpty()) {
        const auto &first = reply.user->first();
        out.me = {{QStringLiteral("fullname"), first.fullname.value_or(QString())},
                  {QStringLiteral("score"), first.score.value_or(QString())}};
    }
    return out;
}

QVariantList winners(const WinnerModel &reply)
{
    auto orDefault = [](const QString &text, const QString &fallback) { return text.isEmpty() ? fallback : text; };
    QVariantList rows;
    // Each missing field becomes "0". A missing time therefore reads "0 seconds", while a missing
    // fullname stays empty.
    if (reply.result)
        for (const auto &w : *reply.result)
            rows.append(QVariantMap{
                    {QStringLiteral("rank"), orDefault(ContestRules::scalarText(w.rank), QStringLiteral("0"))},
                    {QStringLiteral("fullname"), w.fullname.value_or(QString())},
                    {QStringLiteral("score"), orDefault(w.score.value_or(QString()), QStringLiteral("0"))},
                    {QStringLiteral("time"),
                     orDefault(ContestRules::scalarText(w.time), QStringLiteral("0")) + QStringLiteral(" seconds")}});
    return rows;
}

bool hasReport(const ContestSavedReport &reply)
{
    // A results list that is present but empty counts as not played, the same as having no list at
    // all.
    return reply.results.has_value() && !reply.results->isEmpty();
}

QVariantList questions(const ContestQuestionModel &reply)
{
    // A reply without "questionresult" gives an invalid QVariant, and toList of that is an empty
    // list.
    return reply.toVariant().value(QStringLiteral("questionresult")).toList();
}

} // namespace ContestReplies
