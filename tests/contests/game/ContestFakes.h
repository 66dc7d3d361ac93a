#pragma once

// Test doubles of the contest game's sources: a scripted random source and a report
// sink that holds each request until the test answers it; the clock and the sounds
// are the shared game fakes.

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <random>

#include "ContestReport.h"
#include "GameSources.h"
#include "support/GameFakes.h"

// Scripted draws first, then a seeded generator.
class ScriptedRandom : public RandomSource
{
public:
    int bounded(int n) override
    {
        if (!script.isEmpty())
            return qBound(0, script.takeFirst(), qMax(0, n - 1));
        return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_gen);
    }
    QList<int> script;

private:
    std::mt19937 m_gen{11};
};

// Holds every request; answer(i, ok) replies to the i-th one (auto: replies at once).
class HoldingSink : public ContestReportSink
{
public:
    struct Call
    {
        bool placeholder = false;
        ContestReport::Update values;
        Done done;
        bool answered = false;
    };
    void savePlaceholder(const QString &contestId, const QString &userId, Done done) override
    {
        Call c;
        c.placeholder = true;
        c.values.contestId = contestId;
        c.values.userId = userId;
        c.done = std::move(done);
        add(c);
    }
    void update(const ContestReport::Update &u, Done done) override
    {
        Call c;
        c.values = u;
        c.done = std::move(done);
        add(c);
    }
    void answer(int i, bool ok, const QString &message = QStringLiteral("Report saved"))
    {
        Call &c = calls[i];
        if (c.answered)
            return;
        c.answered = true;
        // The reply may send the next request (and grow the list): call a copy.
        const Done done = c.done;
        done(ok, message);
    }
    int updates() const
    {
        int n = 0;
        for (const Call &c : calls)
            n += c.placeholder ? 0 : 1;
        return n;
    }
    const ContestReport::Update &last() const { return calls.last().values; }

    bool autoAnswer = true;
    bool autoOk = true;
    QList<Call> calls;

private:
    void add(Call &c)
    {
        calls.append(c);
        if (autoAnswer)
            answer(int(calls.size()) - 1, autoOk, autoOk ? QStringLiteral("Report saved") : QStringLiteral("Failed to load album"));
    }
};
