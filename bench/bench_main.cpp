#include <QGuiApplication>
#include <benchmark/benchmark.h>

// One Qt application for every benchmark of the folder.
int main(int argc, char **argv)
{
    // The frame-time benchmarks draw windows: a GUI application, offscreen unless
    // a platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
