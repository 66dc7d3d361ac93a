// The spelling bee's dictionary: "assets/bee/All.txt" is read and turned into its
// lookup once per run, when the first game loads; every confirmed guess is then one
// lookup, whatever the dictionary's size.
#include "GuessScoring.h"
#include "WordLists.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

QByteArray readAll()
{
    QFile f(QStringLiteral(":/assets/bee/All.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The floor: reading the file's bytes alone (median of a few reads, in ns).
double readFloorNs()
{
    std::vector<qint64> runs;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        const QByteArray bytes = readAll();
        benchmark::DoNotOptimize(bytes.size());
        runs.push_back(t.nsecsElapsed());
    }
    std::sort(runs.begin(), runs.end());
    return double(runs[runs.size() / 2]);
}

// Read and parse into the hash set the game keeps; "x_read" is the time against
// reading the same bytes alone.
void BM_LoadDictionary(benchmark::State &state)
{
    const double floor = readFloorNs();
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QSet<QString> words;
        QString error;
        if (!BeeDictionary::generateDictionary(&words, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        benchmark::DoNotOptimize(words.size());
        total += t.nsecsElapsed();
    }
    state.counters["x_read"] = floor > 0 ? double(total) / double(state.iterations()) / floor : 0;
    state.counters["read_ms"] = floor / 1e6;
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

// Reading the bytes alone, for comparison.
void BM_ReadDictionaryBytes(benchmark::State &state)
{
    for (auto _ : state) {
        const QByteArray bytes = readAll();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ReadDictionaryBytes)->Unit(benchmark::kMillisecond);

// One confirmed guess: the dictionary lookup and, for a word, its scoring (the
// smaller dictionaries lack some of the guesses, so they score fewer of them).
void BM_CheckGuess(benchmark::State &state)
{
    const QByteArray text = readAll();
    QSet<QString> all = WordLists::parseDictionary(text);
    QSet<QString> words;
    const int n = int(state.range(0));
    for (const QString &w : std::as_const(all)) {
        if (words.size() >= n)
            break;
        words.insert(w);
    }
    words.insert(QStringLiteral("CRANE"));
    const QStringList guesses {"CRANE", "SLATE", "QZXQZ", "HOUSE"};
    const LetterCounts counts = countLetters(QStringLiteral("CRANE"));
    int i = 0;
    for (auto _ : state) {
        const QString &g = guesses.at(i++ & 3);
        if (words.contains(g)) {
            const GuessScore s = scoreGuess(QStringLiteral("CRANE"), counts, g);
            benchmark::DoNotOptimize(s.states.size());
        }
    }
    state.counters["words"] = double(words.size());
}
BENCHMARK(BM_CheckGuess)->Arg(1000)->Arg(10000)->Arg(70000)->Unit(benchmark::kNanosecond);

// The lookup alone.
void BM_DictionaryLookup(benchmark::State &state)
{
    const QSet<QString> all = WordLists::parseDictionary(readAll());
    QSet<QString> words;
    const int n = int(state.range(0));
    for (const QString &w : all) {
        if (words.size() >= n)
            break;
        words.insert(w);
    }
    const QStringList guesses {"CRANE", "SLATE", "QZXQZ", "HOUSE"};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(words.contains(guesses.at(i++ & 3)));
    state.counters["words"] = double(words.size());
}
BENCHMARK(BM_DictionaryLookup)->Arg(1000)->Arg(10000)->Arg(70000)->Unit(benchmark::kNanosecond);

} // namespace
