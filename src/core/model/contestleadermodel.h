/*
 * Describes the "getContestLeaderBoard" reply, which carries up to three row lists beside its
 * status and message. The "result" and "user" lists both decode into the leaderboard line Result.
 * The "player" rows decode into Player, which keeps the score and time together with an
 * "analysis_json" text. Each record's fields template binds its members to the JSON keys they are
 * read from.
 */
#pragma once

#include "Record.h"

// Reply of "getContestLeaderBoard".
namespace contestleadermodel {

// One leaderboard line.
struct Result : rec::Record<Result>
{
    rec::Any rank;
    rec::Any id;
    rec::Any contestId;
    rec::Text score;
    rec::Any time;
    rec::Any userId;
    rec::Text fullname;
    rec::Text schoolName;
    rec::Text profileImg;
    rec::Any userTotalScore;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("rank", s.rank);
        v.any("id", s.id);
        v.any("contest_id", s.contestId);
        v.text("score", s.score);
        v.any("time", s.time);
        v.any("user_id", s.userId);
        v.label("fullname", s.fullname);
        // This key is camelCase, unlike the snake_case keys around it, and the string must match
        // the reply's key exactly.
        v.label("schoolName", s.schoolName);
        v.text("profile_img", s.profileImg);
        v.any("user_total_score", s.userTotalScore);
    }
};

struct Player : rec::Record<Player>
{
    rec::Any contestId;
    rec::Any score;
    rec::Any time;
    rec::Text fullname;
    rec::Text schoolName;
    rec::Text analysisJson;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("contest_id", s.contestId);
        v.any("score", s.score);
        v.any("time", s.time);
        v.label("fullname", s.fullname);
        v.label("schoolName", s.schoolName);
        v.text("analysis_json", s.analysisJson);
    }
};

struct ContestLeaderModel : rec::Record<ContestLeaderModel>
{
    rec::Any status;
    rec::Text message;
    rec::List<Result> result; // optional
    rec::List<Result> user;   // optional
    rec::List<Player> player; // optional

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("status", s.status);
        v.label("message", s.message);
        // All three lists are optional and share the rec::kMaxScoreboardRows cap, so a reply may
        // carry any subset of them.
        v.rows("result", s.result, rec::Need::Optional, rec::kMaxScoreboardRows);
        v.rows("user", s.user, rec::Need::Optional, rec::kMaxScoreboardRows);
        v.rows("player", s.player, rec::Need::Optional, rec::kMaxScoreboardRows);
    }
};

} // namespace contestleadermodel

using contestleadermodel::ContestLeaderModel;
