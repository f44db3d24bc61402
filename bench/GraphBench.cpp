#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchMain.h"
#include "run/App.h"
#include "graph/GraphView.h"
#include "platform/fake/VirtualClock.h"

const char* const kMeasures =
    "Graph: one sample added and the widest graph redrawn, time min/median/max";

namespace mv {
namespace {

// What one measurement costs the graph: a sample added, then the labels and the four curves
// recomputed across the widest time axis the options allow.
void BM_AddAndRedrawWidestGraph(benchmark::State& state) {
    VirtualClock clock;
    App app;
    app.ports.clock = &clock;
    app.programFolder = "/nonexistent";  // nothing is logged unless a step fails
    app.settings.MoneyScan = true;
    app.settings.GraphTimeScale = 250;
    app.settings.GraphAveNum = 20;
    GraphBuffer buffer([] { return 46000.5; });
    GraphView view(
        app, [&] { return &buffer; }, [] { return true; });
    view.setFrameSize(800, 600);
    view.GraphFrameDisplay();
    int i = 0;
    for (auto _ : state) {
        const double e = 3 + std::sin(i / 7.0);
        const double m = i % 5 == 0 ? -1 : 400 + 100 * std::cos(i / 9.0);
        buffer.AddGraphData(*Fixed::fromDouble(e), *Fixed::fromDouble(m), app.settings.GraphAveNum,
                            app.settings.GraphTimeScale);
        view.GraphDataDisplay(0, 1.0f);
        benchmark::DoNotOptimize(view.drawing().data());
        ++i;
    }
}
BENCHMARK(BM_AddAndRedrawWidestGraph)->Apply(minMedianMax);

}  // namespace
}  // namespace mv
