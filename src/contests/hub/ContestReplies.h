#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include "model/Records.h"

// What the contest screens take from the service's decoded replies: the cards of the
// hub's lists, the scoreboard's lines, the winners, the saved-report check and the
// question lists. Free of requests and screens, so that any reply, however odd, can be
// read here (and is fuzzed here).
namespace ContestReplies {

using Json = nlohmann::ordered_json;

// One card of a hub list ("upcoming", "live", "ended"); see ContestList for its keys.
// A row that is not an object gives a card of blanks.
QVariantMap card(const Json &row, const QString &listType, const QDateTime &now);

// The rows of a list reply as they came (each "result" row written back as JSON).
QList<Json> listRows(const ContentModel &reply);

// The scoreboard: players rows (position, fullname, schoolName, time, score,
// analysisJson) and the student's own line (fullname, score of the first "user" row;
// empty without one).
struct Board
{
    QVariantList players;
    QVariantMap me;
};
Board board(const ContestLeaderModel &reply);

// The winners sheet: rank, fullname, score and time ("<n> seconds"), "0" for what is
// missing.
QVariantList winners(const WinnerModel &reply);

// The saved-report check: any report row means the contest has been played.
bool hasReport(const ContestSavedReport &reply);

// One subject's questions, as the game takes them; no list is an empty list.
QVariantList questions(const ContestQuestionModel &reply);

} // namespace ContestReplies
