// The entry point of every benchmark program: an application object on the offscreen platform
// (text, painters and windows need one; the benchmarks need no display), then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

inline int RunBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name: the arguments are the benchmark library's.
    int qargc = 1;
    QApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
