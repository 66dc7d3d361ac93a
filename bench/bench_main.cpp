#include <QCoreApplication>
#include <benchmark/benchmark.h>

// One Qt application for every benchmark of the folder.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
