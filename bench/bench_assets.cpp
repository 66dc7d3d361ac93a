// Loading the shipped content. A practice game reads the question bank afresh on
// every tap on a subject and chooses that subject's questions from it
// (PracticeBank::readQuestions): that is what the student waits for. The record
// decoder (questionModel::readBank), which the asset checks use, is timed beside it.
#include "PracticeBank.h"
#include "model/categorymodel.h"
#include "model/questionModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QByteArray asset(const char *path)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A practice game opening: the bank read from the resources, then one subject's
// questions for one class chosen from it, as a tap on a subject does. Arguments:
// subject id, class id (4/7: a large subject, 39 questions; 14/10: a small one, 30).
// ms_per_MB is the time per MB of the bank (the goal: under 25).
void BM_PracticeOpen(benchmark::State &state)
{
    const int subject = int(state.range(0));
    const QVariant level(int(state.range(1)));
    double bankMB = 0;
    double totalMs = 0;
    qsizetype chosen = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray text = PracticeBank::readAsset(QStringLiteral("question.json"));
        const auto questions = PracticeBank::readQuestions(text, subject, level);
        totalMs += double(clock.nsecsElapsed()) / 1e6;
        if (!questions || questions->isEmpty()) {
            state.SkipWithError("no questions for this subject and class");
            return;
        }
        chosen = questions->size();
        bankMB = double(text.size()) / (1024.0 * 1024.0);
    }
    state.counters["questions"] = double(chosen);
    state.counters["ms_per_MB"] = benchmark::Counter(totalMs / bankMB, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PracticeOpen)->Args({4, 7})->Args({14, 10})->Unit(benchmark::kMillisecond);

// The record decoder: read from the resources and decode every question (reported
// per byte, so the time per MB is bytes_per_second inverted).
void BM_LoadQuestionBank(benchmark::State &state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = asset(questionModel::kAssetPath);
        auto bank = questionModel::readBank(text);
        if (!bank) {
            state.SkipWithError("question bank does not decode");
            return;
        }
        benchmark::DoNotOptimize(bank->size());
        bytes += text.size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LoadQuestionBank)->Unit(benchmark::kMillisecond);

// Decoding alone, the text already in memory.
void BM_DecodeQuestionBank(benchmark::State &state)
{
    const QByteArray text = asset(questionModel::kAssetPath);
    for (auto _ : state) {
        auto bank = questionModel::readBank(text);
        benchmark::DoNotOptimize(bank.has_value());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_DecodeQuestionBank)->Unit(benchmark::kMillisecond);

void BM_LoadSubjects(benchmark::State &state)
{
    for (auto _ : state) {
        auto subjects = categorymodel::loadSubjects();
        benchmark::DoNotOptimize(subjects.has_value());
    }
}
BENCHMARK(BM_LoadSubjects)->Unit(benchmark::kMicrosecond);

} // namespace
