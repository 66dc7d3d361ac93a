/*
 * Describes the "getContest" reply as two records whose fields templates bind each member to its
 * JSON key through a visitor V, so one key list serves every visitor whatever it does with the
 * fields. ContentModel holds the reply's status and message, and its "result" rows each decode as
 * a contest Result.
 */
#pragma once

#include "Record.h"

// Reply of "getContest": the contest list.
namespace contentmodel {

// One contest.
struct Result : rec::Record<Result>
{
    rec::Any id;
    rec::Text name;
    rec::Text startDate;
    rec::Text endDate;
    rec::Any type;
    rec::Any levelId;
    rec::Text image;
    rec::Text price;
    rec::Any noOfUser;
    rec::Any noOfUserPrize;
    rec::Any noOfRank;
    rec::Any totalPrize;
    rec::Text prizeJson;
    rec::Any status;
    rec::Text createdAt;
    rec::Text updatedAt;
    rec::Any isBuy;
    rec::Any isPlayed;

    // The key strings are the wire names: renaming a member is harmless, but changing a string
    // changes which JSON key is matched.
    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("id", s.id);
        v.label("name", s.name);
        v.text("start_date", s.startDate);
        v.text("end_date", s.endDate);
        v.any("type", s.type);
        v.any("level_id", s.levelId);
        v.text("image", s.image);
        v.text("price", s.price);
        v.any("no_of_user", s.noOfUser);
        v.any("no_of_user_prize", s.noOfUserPrize);
        v.any("no_of_rank", s.noOfRank);
        v.any("total_prize", s.totalPrize);
        v.text("prize_json", s.prizeJson);
        v.any("status", s.status);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
        v.any("is_buy", s.isBuy);
        v.any("is_played", s.isPlayed);
    }
};

struct ContentModel : rec::Record<ContentModel>
{
    rec::Any status;
    rec::Text message;
    rec::List<Result> result; // required

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("status", s.status);
        v.label("message", s.message);
        // Required: a reply without a "result" list fails to decode, and rec::kMaxContests is the
        // cap on how many contest rows it may hold.
        v.rows("result", s.result, rec::Need::Required, rec::kMaxContests);
    }
};

} // namespace contentmodel

using contentmodel::ContentModel;
