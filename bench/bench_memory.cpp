// Resident memory, offscreen with the software renderer: a bare Qt Quick window at its
// first frame, against the app's screens on the phone layout (the screen tour's
// --memory run: the hub, the highest during a whole contest game, and after the first
// and the tenth of ten Millionaire games played one after the other).
//
// Counters (kB): bare, hub, contest_peak, millionaire_1, millionaire_10; and
// peak_vs_bare (aim: at most 2.5) and growth_1_to_10 (aim: at most 10 MB).
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The "<key> <number>" lines of a program's output, by key.
QMap<QString, double> figuresOf(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                                const QString &prefix)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    QMap<QString, double> out;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished(1000);
        return out;
    }
    for (const QByteArray &raw : process.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(prefix))
            continue;
        const QStringList parts = line.mid(prefix.size()).split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            out.insert(parts.at(0), parts.at(1).toDouble());
    }
    return out;
}

void BM_ResidentMemory(benchmark::State &state)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QUILLMERE_PRINT_RSS"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    for (auto _ : state) {
        const auto bare = figuresOf(QStringLiteral(QUILLMERE_STARTUP_BARE), {}, env, QString());
        const auto app = figuresOf(QStringLiteral(QUILLMERE_SCREENS), {QStringLiteral("--memory")}, env,
                                   QStringLiteral("memory: "));
        const QStringList stages{QStringLiteral("hub"), QStringLiteral("contest_peak"),
                                 QStringLiteral("millionaire_1"), QStringLiteral("millionaire_10")};
        if (!bare.contains(QStringLiteral("rss")) || app.size() < stages.size()) {
            state.SkipWithError("a memory probe did not report");
            return;
        }
        const double b = bare.value(QStringLiteral("rss"));
        state.counters["bare"] = b;
        for (const QString &s : stages)
            state.counters[s.toStdString()] = app.value(s);
        const double peak = app.value(QStringLiteral("contest_peak"));
        const double growth = app.value(QStringLiteral("millionaire_10")) - app.value(QStringLiteral("millionaire_1"));
        state.counters["peak_vs_bare"] = peak / b;
        state.counters["growth_1_to_10"] = growth;
        std::printf("resident memory (MB): bare window %.1f, hub %.1f, contest game peak %.1f (%.2fx the bare "
                    "window), after Millionaire game 1 %.1f, after game 10 %.1f (growth %.2f MB)\n",
                    b / 1024, app.value(QStringLiteral("hub")) / 1024, peak / 1024, peak / b,
                    app.value(QStringLiteral("millionaire_1")) / 1024,
                    app.value(QStringLiteral("millionaire_10")) / 1024, growth / 1024);
    }
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
