#pragma once

// How much of a reply of the service the app keeps. A reply under the 16 MB size bound
// can still hold a million small elements; building, converting and drawing them all
// would take gigabytes and freeze the screens. Each bound lies far above what the
// service sends; what passes it is dropped and logged once.

#include <QtGlobal>

namespace rec {

// While a reply is parsed: the elements one list keeps, and the values (of any kind,
// at any depth) the whole reply may keep. A reply past the second is refused.
constexpr qsizetype kMaxParsedListElements = 10000;
constexpr qsizetype kMaxParsedValues = 200000;

// Where a list is decoded into its records.
constexpr qsizetype kMaxContests = 1000;           // "getContest" "result"
constexpr qsizetype kMaxScoreboardRows = 1000;     // "getContestLeaderBoard" "result", "user", "player"
constexpr qsizetype kMaxWinners = 1000;            // "get_winner_by_contest" "result"
constexpr qsizetype kMaxQuestions = 200;           // "question_by_contest" "questionresult"
constexpr qsizetype kMaxOptions = 20;              // "options" of one question
constexpr qsizetype kMaxSavedReports = 100;        // "get_contest_question_report" "results"
constexpr qsizetype kMaxNotifications = 200;       // "get_notification" "result"
constexpr qsizetype kMaxProfileRows = 10;          // "profile" "result" (one is used)
constexpr qsizetype kMaxAdverts = 100;             // "advert" "advertResult"
constexpr qsizetype kMaxPlaces = 5000;             // "states", "cities", "centre"
constexpr qsizetype kMaxAnalysisRows = 100;        // the subjects of one "analysis_json"

} // namespace rec
