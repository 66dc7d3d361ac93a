#pragma once

#include "Record.h"

// Reply of "joinContest", "save_contest_question_report", "update_contest_question_report",
// "read_notification" and "update_profile".
namespace successmodel {

struct SuccessModel : rec::Record<SuccessModel>
{
    rec::Int status;
    rec::Text message;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("status", s.status);
        v.label("message", s.message);
    }
};

} // namespace successmodel

using successmodel::SuccessModel;
