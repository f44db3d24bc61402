// The search for the three areas in a whole 1040 x 807 client area: a busy, noisy game scene
// with the numbers at random places and a decoy in the level's font. Reports each search's
// time as min/median/max over the repetitions, and the most memory it held beyond the picture
// in bytes per pixel.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchMain.h"
#include "platform/fake/GameScreen.h"
#include "recognition/AreaSearch.h"

const char* const kMeasures =
    "Area search over a busy 1040x807 game scene: ms per search min/median/max, peak bytes per "
    "pixel";

namespace {

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void noteAllocated(void* p) {
    const long long live = g_live += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
}

constexpr int kWidth = 1040;
constexpr int kHeight = 807;

struct Scene {
    mv::PixelBlock picture;
    std::array<std::optional<mv::ShownValue>, mv::kAreaCount> values;
};

Scene scene(unsigned seed) {
    const mv::GameReadings readings{125, 5678, 1234567};
    Scene s;
    s.picture = mv::GameScreen::renderLayout(
        readings, mv::GameScreen::randomLayout(readings, kWidth, kHeight, seed), kWidth, kHeight,
        seed);
    s.values = {mv::parseShownValue(mv::GameScreen::levelText(readings)),
                mv::parseShownValue(mv::GameScreen::expText(readings)),
                mv::parseShownValue(mv::GameScreen::moneyText(readings))};
    return s;
}

void BM_SearchWholeWindow(benchmark::State& state) {
    const mv::Settings settings;
    std::vector<Scene> scenes;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        scenes.push_back(scene(seed));
    }
    std::size_t next = 0;
    double worstBytes = 0;
    for (auto _ : state) {
        const Scene& s = scenes[next++ % scenes.size()];
        g_live = 0;
        g_peak = 0;
        auto found = mv::searchAreas(s.picture, settings, s.values);
        worstBytes = std::max(worstBytes, static_cast<double>(g_peak.load()));
        for (const auto& match : found) {
            if (!match || match->outcome != mv::SearchOutcome::Found || match->candidates != 1) {
                state.SkipWithError("an area was not found once");
                return;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["bytes_per_pixel"] = worstBytes / (static_cast<double>(kWidth) * kHeight);
}
BENCHMARK(BM_SearchWholeWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(minMedianMax)
    ->Repetitions(40);

}  // namespace

// Every allocation is counted, so that the peak beyond the picture is measured, not estimated.
// GCC sees free() in a replaced operator delete as a mismatch; here it is the pair of the
// malloc() above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) {
        throw std::bad_alloc();
    }
    noteAllocated(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (p) {
        g_live -= static_cast<long long>(malloc_usable_size(p));
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
#pragma GCC diagnostic pop
