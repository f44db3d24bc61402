// The main of every benchmark program: its first line says what the program measures, then
// Google Benchmark runs what the arguments select.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchMain.h"

int main(int argc, char** argv) {
    std::printf("%s\n", kMeasures);
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
