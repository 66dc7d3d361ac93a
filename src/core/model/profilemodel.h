/*
 * Describes the "profile" reply: ProfileModel holds the status, the message and a required
 * "result" list of profile Result rows. The fields template binds each row to its JSON keys. The
 * scores, "type" and "is_updated" are rec::Any, so they keep whatever JSON kind the reply holds,
 * while contact details, links and codes are texts.
 */
#pragma once

#include "Record.h"

// Reply of "profile".
namespace profilemodel {

// The student's profile. The service also sends the account's "password" (a hash);
// it is never decoded, so it is never kept, shown or logged.
struct Result : rec::Record<Result>
{
    rec::Int id;
    rec::Text fullname;
    rec::Text username;
    rec::Text email;
    rec::Text mobileNumber;
    rec::Text profileImg;
    rec::Any type;
    rec::Text instagramUrl;
    rec::Text facebookUrl;
    rec::Text twitterUrl;
    rec::Text biodata;
    rec::Text address;
    rec::Text referenceCode;
    rec::Text parentReferenceCode;
    rec::Any praticeQuizScore;
    rec::Any totalScore;
    rec::Any totalPoints;
    rec::Text deviceToken;
    rec::Text status;
    rec::Any isUpdated;
    rec::Text cDate;
    rec::Text createdAt;
    rec::Text updatedAt;

    // The key strings must match the reply's spelling exactly, including "pratice_quiz_score";
    // changing one changes which key is read.
    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.label("fullname", s.fullname);
        v.label("username", s.username);
        v.text("email", s.email);
        v.text("mobile_number", s.mobileNumber);
        v.text("profile_img", s.profileImg);
        v.any("type", s.type);
        v.text("instagram_url", s.instagramUrl);
        v.text("facebook_url", s.facebookUrl);
        v.text("twitter_url", s.twitterUrl);
        v.text("biodata", s.biodata);
        v.text("address", s.address);
        v.text("reference_code", s.referenceCode);
        v.text("parent_reference_code", s.parentReferenceCode);
        v.any("pratice_quiz_score", s.praticeQuizScore);
        v.any("total_score", s.totalScore);
        v.any("total_points", s.totalPoints);
        v.text("device_token", s.deviceToken);
        v.text("status", s.status);
        v.any("is_updated", s.isUpdated);
        v.text("c_date", s.cDate);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
    }
};

struct ProfileModel : rec::Record<ProfileModel>
{
    rec::Int status;
    rec::Text message;
    rec::List<Result> result; // required

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("status", s.status);
        v.label("message", s.message);
        // Required: a reply with no "result" list fails to decode, and rec::kMaxProfileRows caps
        // how many rows it may hold.
        v.rows("result", s.result, rec::Need::Required, rec::kMaxProfileRows);
    }
};

} // namespace profilemodel

using profilemodel::ProfileModel;
