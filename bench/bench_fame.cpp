// Frame times of a whole 61-second Fame game on the phone layout, offscreen: every
// frame (synchronise, render, swap) must stay under 16 ms. The game runs on a clock of
// its own, so the 61 seconds pass as fast as the frames can be drawn.
//
//   cmake --build <build> --target quillmere_bench
//   QT_QPA_PLATFORM=offscreen <build>/bench/quillmere_bench --benchmark_filter=BM_FameGameFrames
// Counters: frames, mean_ms, max_ms and over_16ms (frames that took 16 ms or more).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include "../tests/practice/support/PracticeFakes.h"
#include "FameGame.h"
#include "box/Box.h"

namespace {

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
    qint64 frames = 0, over = 0;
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

        drawFrame();
        game.beginPlay();
        // 61 seconds in 100 ms steps: an answer every 600 ms, a Skip now and then.
        for (int step = 0; step < 610 && game.phase() != FameGame::TimeUp; ++step) {
            if (step % 6 == 0)
                game.answer(step % 4);
            if (step % 97 == 50)
                game.skip();
            time.advance(100);
            drawFrame();
        }
        game.close();
    }
    state.counters["frames"] = double(frames);
    state.counters["mean_ms"] = frames ? sum / frames : 0;
    state.counters["max_ms"] = worst;
    state.counters["over_16ms"] = double(over);
}
BENCHMARK(BM_FameGameFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
