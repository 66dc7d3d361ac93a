// The encrypted box: opening a file of 10,000 frames, 10,000 puts, and the floor of
// opening (reading the file and decrypting every value, with no decoding).
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "box/BoxCrypto.h"
#include "box/BoxFile.h"

namespace {
// The number of frames the shared file is built with; openOnce checks an opened box against it,
// and the items-per-second rates multiply iterations by it.
constexpr int frameCount = 10000;

// A fixed 32-byte key, so the file written once can be reopened and decrypted by every later open
// and floor pass.
QByteArray benchKey()
{
    QByteArray k(32, 0);
    for (int i = 0; i < 32; ++i)
        k[i] = char(i * 7 + 3);
    return k;
}

QVariant valueFor(int i)
{
    // i % 3 cycles an int, a string and a list, so the 10,000 frames hold 3,334 ints and 3,333 of
    // each other kind.
    switch (i % 3) {
    case 0:
        return i;
    case 1:
        return QStringLiteral("student name %1").arg(i);
    default:
        return QVariantList{i, i + 1, i + 2};
    }
}

// One box file of 10,000 frames, made once.
struct BoxOf10k
{
    QTemporaryDir dir;
    // Declared after dir, so dir.path() already exists when this initialiser runs.
    QString folder = dir.path() + QStringLiteral("/quillmeredb");
    BoxOf10k()
    {
        QString error;
        // The box closes when this pointer leaves the constructor, before any benchmark opens the
        // file.
        auto box = BoxFile::open(folder, QStringLiteral("score"), benchKey(), &error);
        for (int i = 0; i < frameCount; ++i)
            box->put(BoxFile::textKey(QStringLiteral("key%1").arg(i)), valueFor(i), &error);
    }
    static BoxOf10k &instance()
    {
        // Built on first use only, so the three open benchmarks share one file; the temporary
        // folder goes away when the static is destroyed at exit.
        static BoxOf10k b;
        return b;
    }
};

std::unique_ptr<BoxFile> openOnce(const QString &folder)
{
    QString error;
    auto box = BoxFile::open(folder, QStringLiteral("score"), benchKey(), &error);
    // qFatal stops the whole run, so a timing is never taken on a box that opened short of its
    // keys.
    if (!box || box->entries().size() != frameCount)
        qFatal("bench: the box did not open with its %d keys: %s", frameCount, qPrintable(error));
    benchmark::DoNotOptimize(box->entries().size());
    return box;
}

// Reads the file and decrypts every value; no CRC, no decoding, no index.
void floorOnce(const QString &folder)
{
    QFile f(BoxFile::boxPath(folder, QStringLiteral("score")));
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    BoxCipher cipher(benchKey());
    QByteArray plain;
    qint64 pos = 0, total = 0;
    const auto *u = reinterpret_cast<const unsigned char *>(data.constData());
    // The loop stops once fewer than 4 bytes remain for a length prefix.
    while (pos + 4 <= data.size()) {
        const quint32 len = quint32(u[pos]) | (quint32(u[pos + 1]) << 8) | (quint32(u[pos + 2]) << 16)
            | (quint32(u[pos + 3]) << 24);
        const qint64 key = pos + 4;
        // The byte after the key's first one holds the key's length, so the value starts 2 bytes
        // plus that length after the key. For a 40-byte frame at 0 with a key length of 5: key 4,
        // value 11, end 36.
        const qint64 value = key + 2 + u[key + 1];
        const qint64 end = pos + len - 4;
        // The value's first 16 bytes go to decrypt on their own; the rest up to end is the
        // ciphertext. In the example, 9 bytes from offset 27.
        cipher.decrypt(data.constData() + value + 16, end - value - 16, u + value, plain);
        total += plain.size();
        pos += len;
    }
    benchmark::DoNotOptimize(total);
}

void BM_BoxOpen10k(benchmark::State &state)
{
    const QString folder = BoxOf10k::instance().folder;
    for (auto _ : state) {
        auto box = openOnce(folder);
        state.PauseTiming(); // closing is not part of opening
        box.reset();
        state.ResumeTiming();
    }
    // Counting frames, not iterations, makes the reported rate frames per second.
    state.SetItemsProcessed(state.iterations() * frameCount);
}
BENCHMARK(BM_BoxOpen10k)->Unit(benchmark::kMillisecond);

void BM_BoxOpenFloor10k(benchmark::State &state)
{
    const QString folder = BoxOf10k::instance().folder;
    for (auto _ : state)
        floorOnce(folder);
    state.SetItemsProcessed(state.iterations() * frameCount);
}
BENCHMARK(BM_BoxOpenFloor10k)->Unit(benchmark::kMillisecond);

// Open and floor, interleaved; the counter "ratio" is open time / floor time (aim: <= 3).
void BM_BoxOpenVsFloor(benchmark::State &state)
{
    const QString folder = BoxOf10k::instance().folder;
    using clock = std::chrono::steady_clock;
    clock::duration open{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        auto box = openOnce(folder);
        const auto t1 = clock::now();
        box.reset();
        // Taken after the reset, so closing the box is timed in neither half.
        const auto t2a = clock::now();
        floorOnce(folder);
        const auto t2 = clock::now();
        open += t1 - t0;
        floor += t2 - t2a;
    }
    // Both durations share one tick unit, so this is unitless: 30 ms of opening against 12 ms of
    // floor gives 2.5.
    state.counters["ratio"] = double(open.count()) / double(floor.count());
    std::printf("box open / floor ratio: %.2f\n", double(open.count()) / double(floor.count()));
}
BENCHMARK(BM_BoxOpenVsFloor)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_BoxPut10k(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh folder for each iteration, so every put adds a new key to an empty box.
        auto dir = std::make_unique<QTemporaryDir>();
        QString error;
        auto box = BoxFile::open(dir->path(), QStringLiteral("score"), benchKey(), &error);
        std::vector<QByteArray> keys;
        keys.reserve(frameCount);
        // The keys are built while timing is paused, so only the puts are measured.
        for (int i = 0; i < frameCount; ++i)
            keys.push_back(BoxFile::textKey(QStringLiteral("key%1").arg(i)));
        state.ResumeTiming();
        for (int i = 0; i < frameCount; ++i)
            box->put(keys[size_t(i)], valueFor(i), &error);
        state.PauseTiming();
        box.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * frameCount);
}
BENCHMARK(BM_BoxPut10k)->Unit(benchmark::kMillisecond);
} // namespace
