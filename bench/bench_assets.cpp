// Loading the shipped content: the question bank is read and decoded afresh on
// every tap on a subject, so its decoding time is what the student waits for.
#include "model/categorymodel.h"
#include "model/questionModel.h"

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

// Read from the resources and decode every question (reported per byte, so the
// time per MB is bytes_per_second inverted).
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
