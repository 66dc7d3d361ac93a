// The question HTML's character references: decoding is one pass, so twice the text
// takes about twice the time. "x_per_size" compares the time per reference of a text of
// 80,000 references with one of 10,000 (1 when linear).
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "html/QuestionHtml.h"

namespace {

QString references(int count)
{
    return QStringLiteral("&#65;&lt;").repeated(count / 2);
}

// Median time of a few decodes of `text`, in ns.
double decodeNs(const QString &text)
{
    std::vector<qint64> runs;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        const QString out = QuestionHtmlRules::decodeEntities(text);
        benchmark::DoNotOptimize(out.size());
        runs.push_back(t.nsecsElapsed());
    }
    std::sort(runs.begin(), runs.end());
    return double(runs[runs.size() / 2]);
}

void BM_DecodeEntities(benchmark::State &state)
{
    const QString text = references(int(state.range(0)));
    for (auto _ : state) {
        const QString out = QuestionHtmlRules::decodeEntities(text);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeEntities)->Arg(10000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMicrosecond);

// The two sizes against each other.
void BM_DecodeEntitiesRatio(benchmark::State &state)
{
    const QString small = references(10000);
    const QString large = references(80000);
    double smallNs = 0;
    double largeNs = 0;
    for (auto _ : state) {
        smallNs = decodeNs(small);
        largeNs = decodeNs(large);
    }
    state.counters["small_us"] = smallNs / 1e3;
    state.counters["large_us"] = largeNs / 1e3;
    state.counters["x_per_size"] = smallNs > 0 ? (largeNs / 8.0) / smallNs : 0;
}
BENCHMARK(BM_DecodeEntitiesRatio)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
