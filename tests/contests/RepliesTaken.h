#pragma once

// For tests of replies that must be dropped: waits until they have arrived, not for a
// guessed time.
//
//   RepliesTaken taken;                 // before the requests
//   ...
//   QVERIFY(taken.wait(*svc, "getContest", 6));

#include <QSignalSpy>
#include <QString>
#include <QtTest>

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
};
