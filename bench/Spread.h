#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

// The min, median and max of measurements a benchmark collects itself, one per event (a shot,
// an encode) rather than one per repetition.
struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread spreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

// The spread as three counters: name_min, name_median, name_max.
inline void setSpreadCounters(benchmark::State& state, const std::string& name,
                              const std::vector<double>& values) {
    const Spread s = spreadOf(values);
    state.counters[name + "_min"] = s.min;
    state.counters[name + "_median"] = s.median;
    state.counters[name + "_max"] = s.max;
}
