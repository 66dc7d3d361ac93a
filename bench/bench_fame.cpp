// Frame times of a whole 61-second Fame game on the phone layout, offscreen: every
// frame (synchronise, render, swap) must stay under 16 ms. The game runs on a clock of
// its own, so the 61 seconds pass as fast as the frames can be drawn.
//
//   cmake --build <build> --target quillmere_bench
//   QT_QPA_PLATFORM=offscreen <build>/bench/quillmere_bench --benchmark_filter=BM_FameGameFrames
// Counters: frames, mean_ms, max_ms and over_16ms (frames that took 16 ms or more);
// step_us, the mean CPU time of the game's steps between two frames with the bindings
// they set off, and tick_us, that of the steps in which only the clock moved on.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <ctime>
#include <initializer_list>

#include "../tests/practice/support/PracticeFakes.h"
#include "FameGame.h"
#include "box/Box.h"

namespace {

// CPU time of this thread: on a loaded machine the steps' own work, without the
// time other processes took meanwhile.
qint64 threadNs()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
#else
    static QElapsedTimer wall;
    if (!wall.isValid())
        wall.start();
    return wall.nsecsElapsed();
#endif
}

class NullFameStore : public FameScoreStore
{
public:
    void writeFameScore(int, const QVariant &, int) override {}
};

QVariantList benchQuestions()
{
    QVariantList out;
    for (int i = 0; i < 40; ++i)
        out.append(QVariantMap{{"question", QStringLiteral("Which of these is answer %1 of the practice bank, "
                                                           "written long enough to wrap over lines?").arg(i)},
                               {"options", QVariantList{"", "first option", "second option", "third option",
                                                        "fourth option"}},
                               {"right_ans", QString::number(i % 4 + 1)}});
    return out;
}

void BM_FameGameFrames(benchmark::State &state)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("needs a GUI application (QT_QPA_PLATFORM=offscreen)");
        return;
    }
    double worst = 0, sum = 0;
    qint64 frames = 0, over = 0, steps = 0, stepNs = 0, ticks = 0, tickNs = 0;
    for (auto _ : state) {
        Box::closeAll();
        Box *box = Box::openInMemory(QStringLiteral("score"));
        box->put(QStringLiteral("user_id"), 1);
        ManualTime time;
        SeededRandom random;
        FakeSoundBank sounds;
        NullFameStore store;
        FameGame game;
        game.setSources(&time, &random, &sounds, &store, box);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQuickWindow window;
        window.resize(412, 915);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Practice/FameScreen.qml")));
        std::unique_ptr<QObject> page(component.createWithInitialProperties(
            {{"game", QVariant::fromValue(&game)}, {"questions", benchQuestions()}, {"subjectId", "7"}}));
        auto *item = qobject_cast<QQuickItem *>(page.get());
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        item->setParentItem(window.contentItem());
        item->setSize(window.size());

        QElapsedTimer frame;
        bool swapped = false;
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [&] { frame.start(); },
                         Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            const double ms = frame.nsecsElapsed() / 1e6;
            worst = qMax(worst, ms);
            sum += ms;
            ++frames;
            if (ms >= 16.0)
                ++over;
            swapped = true;
        }, Qt::DirectConnection);
        window.show();

        auto drawFrame = [&] {
            swapped = false;
            window.update();
            QElapsedTimer guard;
            guard.start();
            while (!swapped && guard.elapsed() < 200)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        };

        // What a step announced: one that announced the clock alone is a tick.
        bool clock = false, other = false;
        QObject::connect(&game, &FameGame::clockChanged, &window, [&] { clock = true; });
        using Signal = void (FameGame::*)();
        for (Signal group : std::initializer_list<Signal>{&FameGame::questionChanged, &FameGame::answerChanged,
                                                          &FameGame::lifelinesChanged, &FameGame::outcomeChanged})
            QObject::connect(&game, group, &window, [&] { other = true; });

        drawFrame();
        game.beginPlay();
        // 61 seconds in 100 ms steps: an answer every 600 ms, a Skip now and then.
        for (int step = 0; step < 610 && game.phase() != FameGame::TimeUp; ++step) {
            clock = other = false;
            const qint64 began = threadNs();
            if (step % 6 == 0)
                game.answer(step % 4);
            if (step % 97 == 50)
                game.skip();
            time.advance(100);
            const qint64 ns = threadNs() - began;
            ++steps;
            stepNs += ns;
            if (clock && !other) {
                ++ticks;
                tickNs += ns;
            }
            drawFrame();
        }
        game.close();
    }
    state.counters["frames"] = double(frames);
    state.counters["mean_ms"] = frames ? sum / frames : 0;
    state.counters["max_ms"] = worst;
    state.counters["over_16ms"] = double(over);
    state.counters["step_us"] = steps ? stepNs / 1e3 / steps : 0;
    state.counters["tick_us"] = ticks ? tickNs / 1e3 / ticks : 0;
}
BENCHMARK(BM_FameGameFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
