// Feeds arbitrary bytes, as a service reply, to what the contest and account screens
// read from the decoded replies: the hub's cards, the scoreboard lines with each
// player's "analysis_json", the winners, the saved-report check, the question lists,
// the place pickers' rows and the profile readings. Nothing may crash or misbehave,
// and a few promises of those readers are checked on the way.
#include "ContestAnalysis.h"
#include "ContestReplies.h"
#include "ContestRules.h"
#include "PlaceRows.h"
#include "ProfileRules.h"
#include "model/Records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using Json = rec::Json;

void check(bool promise)
{
    if (!promise)
        std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// A fixed moment, so that a run can be repeated.
QDateTime now()
{
    static const QDateTime t(QDate(2031, 5, 1), QTime(9, 0), QTimeZone::utc());
    return t;
}

void analysis(const QString &text)
{
    const ContestAnalysis::Decoded d = ContestAnalysis::decode(text);
    // The screen's object shows the same rows.
    static ContestAnalysis *shown = new ContestAnalysis;
    shown->setAnalysisJson(text);
    check(shown->rows().size() == d.rows.size());
    // Rows or a message, never both.
    check(d.rows.isEmpty() || d.message.isEmpty());
    if (!d.message.isEmpty())
        check(d.message == ContestAnalysis::noAnalysisMessage() || d.message == ContestAnalysis::unreadableMessage());
}

void countdown(const QString &start)
{
    const ContestRules::Countdown c = ContestRules::countdown(start, now());
    check(c.days >= 0);
    check(!c.started || c.days == 0);
    if (!c.valid)
        check(c.daysLabel.isEmpty());
    (void)ContestRules::shortDate(start);
}

void cards(const QList<Json> &rows)
{
    for (const Json &row : rows)
        for (const char *type : {"upcoming", "live", "ended"}) {
            const QVariantMap card = ContestReplies::card(row, QLatin1String(type), now());
            const QString idText = card.value(QStringLiteral("idText")).toString();
            bool ok = false;
            const qint64 id = idText.toLongLong(&ok);
            check(card.value(QStringLiteral("contestId")).toLongLong() == (ok ? id : 0));
            // The cards' QML reads these values back through the same rules.
            for (auto it = card.constBegin(); it != card.constEnd(); ++it) {
                (void)ContestRules::scalarText(it.value());
                (void)ContestRules::isMarked(it.value());
            }
        }
}

void contestReplies(const QByteArray &text)
{
    QString error;
    if (auto lists = ContentModel::fromJsonText(text, &error))
        cards(ContestReplies::listRows(*lists));

    if (auto leaders = ContestLeaderModel::fromJsonText(text, &error)) {
        const ContestReplies::Board board = ContestReplies::board(*leaders);
        int position = 0;
        for (const QVariant &p : board.players) {
            const QVariantMap row = p.toMap();
            check(row.value(QStringLiteral("position")).toInt() == ++position);
            analysis(row.value(QStringLiteral("analysisJson")).toString());
        }
    }

    if (auto winners = WinnerModel::fromJsonText(text, &error)) {
        const QVariantList rows = ContestReplies::winners(*winners);
        for (const QVariant &w : rows)
            check(w.toMap().value(QStringLiteral("time")).toString().endsWith(QStringLiteral(" seconds")));
    }

    if (auto report = ContestSavedReport::fromJsonText(text, &error)) {
        const bool played = ContestReplies::hasReport(*report);
        check(played == (report->results && !report->results->isEmpty()));
        if (report->results)
            for (const auto &row : *report->results)
                analysis(row.analysisJson.value_or(QStringLiteral("null")));
    }

    if (auto questions = ContestQuestionModel::fromJsonText(text, &error)) {
        const QVariantList list = ContestReplies::questions(*questions);
        check(list.size() == (questions->questionresult ? questions->questionresult->size() : 0));
    }

    // The same bytes as the text of a player's analysis and as a start date.
    const QString asText = QString::fromUtf8(text);
    analysis(asText);
    countdown(asText);
}

void accountReplies(const QByteArray &text)
{
    const auto json = rec::parseJson(text);
    if (json) {
        for (const auto &rows : {PlaceRows::states(*json), PlaceRows::lgas(*json, &rec::toVariant),
                                 PlaceRows::schools(*json)})
            if (rows)
                for (const QVariant &r : *rows)
                    check(r.toMap().contains(QStringLiteral("id")) && r.toMap().contains(QStringLiteral("name")));
        // A contest list may come as a bare list of rows, or rows of any kind.
        if (json->is_array()) {
            QList<Json> rows;
            for (const Json &row : *json)
                rows.append(row);
            cards(rows);
        }
    }

    QString error;
    if (auto profile = ProfileModel::fromJsonText(text, &error)) {
        const QVariantMap model = profile->toVariant();
        const QVariantMap record = ProfileRules::firstRecord(model);
        if (!ProfileRules::hasRecord(model))
            check(record.isEmpty());
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            (void)ProfileRules::text(it.value());
        (void)ProfileRules::nameLine(model, nullptr);
        for (const char *key : {"fullname", "email", "mobile_number", "username", "level_id"})
            (void)ProfileRules::profileValue(model, nullptr, QLatin1String(key));
        const QString picture = ProfileRules::pictureUrl(model);
        check(picture.isEmpty() || ProfileRules::isAllowedPictureUrl(picture));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    contestReplies(text);
    accountReplies(text);
    return 0;
}
