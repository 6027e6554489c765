// One benchmark program for the core and the widgets: the widget benchmarks need an application
// object, so it is made here, painting as the program paints (offscreen unless told otherwise),
// before Google Benchmark runs.
#include "view/widgets/PaintThreads.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PaintOnTheWindowThread();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
