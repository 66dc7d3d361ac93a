// Start-up time: from process start to the first frame of the app's root, beside the
// same for a bare ApplicationWindow with a StackView from the same Qt, offscreen.
// Both run alternately, a warm-up run each and then `runs` timed runs; the medians and
// their ratio (aim: at most 1.2 on a quiet machine, 1.35 on a loaded one) are printed
// and reported as counters.
//
// The app runs with a home folder of its own (its box, key file and database go
// there) and no session bus, so the credential service is absent and the key file is
// used: the state of a returning student on a machine without a keyring.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

struct StartupTimes
{
    double application = -1; // process start -> the application object (libraries loaded)
    double firstFrame = -1;  // process start -> the first frame drawn
};

// Milliseconds from starting `program` to its "application" and "first-frame" lines;
// -1 on a failure.
StartupTimes timeToFirstFrame(const QString &program, const QProcessEnvironment &env)
{
    StartupTimes t;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return t;
    QByteArray out;
    while (!out.contains("first-frame")) {
        if (!process.waitForReadyRead(30000))
            break;
        out += process.readAllStandardOutput();
        if (t.application < 0 && out.contains("application"))
            t.application = double(clock.nsecsElapsed()) / 1e6;
    }
    if (out.contains("first-frame"))
        t.firstFrame = double(clock.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    return t;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartupVsBare(benchmark::State &state)
{
    const int runs = int(state.range(0));
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    const QString app = QStringLiteral(QUILLMERE_STARTUP_APP);
    const QString bare = QStringLiteral(QUILLMERE_STARTUP_BARE);

    for (auto _ : state) {
        // Warm-up: file caches, and the app's first run (key, box and database made).
        if (timeToFirstFrame(app, env).firstFrame < 0 || timeToFirstFrame(bare, env).firstFrame < 0) {
            state.SkipWithError("a start-up probe did not draw its first frame");
            return;
        }
        std::vector<double> appMs, bareMs, appInit, bareInit;
        for (int i = 0; i < runs; ++i) {
            const StartupTimes a = timeToFirstFrame(app, env);
            const StartupTimes b = timeToFirstFrame(bare, env);
            if (a.firstFrame < 0 || b.firstFrame < 0) {
                state.SkipWithError("a start-up probe did not draw its first frame");
                return;
            }
            appMs.push_back(a.firstFrame);
            bareMs.push_back(b.firstFrame);
            appInit.push_back(a.application);
            bareInit.push_back(b.application);
        }
        const double a = median(appMs), b = median(bareMs);
        state.counters["app_ms"] = a;
        state.counters["bare_ms"] = b;
        state.counters["ratio"] = a / b;
        state.counters["app_loaded_ms"] = median(appInit);
        state.counters["bare_loaded_ms"] = median(bareInit);
        std::printf("start-up to first frame (median of %d): app %.1f ms, bare window %.1f ms, ratio %.2f\n"
                    "  of which to the application object (libraries loaded): app %.1f ms, bare %.1f ms\n",
                    runs, a, b, a / b, median(appInit), median(bareInit));
    }
}
// 25 runs each: on a shared virtual machine the ratio of medians of 9 moved by 0.1 from
// one reading to the next.
BENCHMARK(BM_StartupVsBare)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
