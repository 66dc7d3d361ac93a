#pragma once

// For tests of replies that must be dropped: waits until they have arrived (or the
// requests have failed), not for a guessed time.
//
//   RepliesTaken taken;                 // before the requests
//   ...
//   QVERIFY(taken.wait(*svc, "getContest", 6));

#include <QSignalSpy>
#include <QString>
#include <QTest>

#include "TestService.h"
#include "net/ServiceReplies.h"

struct RepliesTaken
{
    QSignalSpy answers{ServiceReplies::instance(), &ServiceReplies::answered};

    // True once the service has written `replies` replies of `operation` and the client
    // side has taken every reply written so far (its handlers have run).
    bool wait(TestService &svc, const QString &operation, int replies)
    {
        if (!QTest::qWaitFor([&] { return svc.repliedCount(operation) >= replies; }, 10000))
            return false;
        return QTest::qWaitFor([&] { return answers.size() >= svc.repliedCount(); }, 10000);
    }

    // True once every request of the client has ended, answered or not (refused, cut
    // off), and its handlers have run.
    static bool allEnded()
    {
        return QTest::qWaitFor([] { return ServiceReplies::openCount() == 0; }, 10000);
    }
};
