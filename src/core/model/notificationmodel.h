/*
 * Describes the "get_notification" reply: NotificationModel holds its status, its message and a
 * required list of Result rows. Each row is one notification, whose fields template binds its
 * members to their JSON keys.
 */
#pragma once

#include "Record.h"

// Reply of "get_notification".
namespace notificationmodel {

// One notification.
struct Result : rec::Record<Result>
{
    rec::Int id;
    rec::Text appId;
    rec::Text includedSegments;
    rec::Text data;
    rec::Text headings;
    rec::Text contents;
    rec::Text bigPicture;
    rec::Text createdAt;
    rec::Text updatedAt;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.text("app_id", s.appId);
        v.text("included_segments", s.includedSegments);
        // "data" is kept as a plain text, and any structure inside it is not decoded by this
        // record.
        v.text("data", s.data);
        v.label("headings", s.headings);
        v.label("contents", s.contents);
        v.text("big_picture", s.bigPicture);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
    }
};

struct NotificationModel : rec::Record<NotificationModel>
{
    rec::Int status;
    rec::Text message;
    rec::List<Result> result; // required

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("status", s.status);
        v.label("message", s.message);
        // Required: a reply without "result" fails to decode, and rec::kMaxNotifications caps how
        // many rows it may hold.
        v.rows("result", s.result, rec::Need::Required, rec::kMaxNotifications);
    }
};

} // namespace notificationmodel

using notificationmodel::NotificationModel;
