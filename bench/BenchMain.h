#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// What a benchmark program measures, in one line: each program defines it, and its main
// prints it first.
extern const char* const kMeasures;

// Repeats a benchmark and reports the min, the median and the max over the repetitions (nine
// unless the benchmark says otherwise after this), its counters included.
inline void minMedianMax(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max",
            [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}
