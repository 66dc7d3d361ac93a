/*
 * Describes the decoded reply of the winners-by-contest request: a status, a message and a list of
 * winner rows. Each struct binds its members to JSON keys through a fields visitor, which the
 * rec::Record base drives both when reading and when writing.
 */
#pragma once

#include "Record.h"

// Reply of "get_winner_by_contest".
namespace winnermodel {

// One winner.
struct Result : rec::Record<Result>
{
    rec::Any id;
    rec::Any userId;
    rec::Any contestId;
    rec::Any rank;
    rec::Any price;
    rec::Text score;
    rec::Any time;
    rec::Text percentage;
    rec::Text createdAt;
    rec::Text updatedAt;
    rec::Text fullname;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("id", s.id);
        v.any("user_id", s.userId);
        v.any("contest_id", s.contestId);
        v.any("rank", s.rank);
        v.any("price", s.price);
        v.text("score", s.score);
        v.any("time", s.time);
        v.text("percentage", s.percentage);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
        v.label("fullname", s.fullname);
    }
};

struct WinnerModel : rec::Record<WinnerModel>
{
    rec::Any status;
    rec::Text message;
    rec::List<Result> result; // optional

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("status", s.status);
        v.label("message", s.message);
        // Marked optional so that a reply without "result" still decodes; rec::kMaxWinners is the
        // bound given for this list.
        v.rows("result", s.result, rec::Need::Optional, rec::kMaxWinners);
    }
};

} // namespace winnermodel

using winnermodel::WinnerModel;
