// The main of the benchmark programs that need a QApplication: the offscreen platform unless another is
// asked for, the log silenced and the settings a fresh folder's, so that neither a display, log lines nor a
// window's place remembered from an earlier run weigh on what is timed.

#include "PrivateSettings.h"
#include "install/Log.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ae::Log::setSink([](std::string_view) {});
    const ae::bench::PrivateSettings settings;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
