// The search for the three areas in a whole 1040 x 807 client area: a busy, noisy game scene
// with the numbers at random places and decoys in the level's font. Reports each search's
// time as min/median/max over the repetitions, and the most memory it held beyond the picture
// in bytes per pixel.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "platform/fake/GameScreen.h"
#include "recognition/AreaSearch.h"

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

void clearBox(mv::PixelBlock& picture, int x, int y, int width) {
    for (int dy = -1; dy < 13; ++dy) {
        for (int dx = -1; dx < width; ++dx) {
            picture.at(std::clamp(x + dx, 0, kWidth - 1), std::clamp(y + dy, 0, kHeight - 1)) =
                mv::GameScreen::kBackground;
        }
    }
}

Scene scene(unsigned seed) {
    Scene s;
    s.picture = mv::PixelBlock(kWidth, kHeight);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> shade(0, 255);
    // A painted world: colour gradients with noise, bright specks of every area's ink.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int n = shade(random) / 4;
            s.picture.at(x, y) = mv::bgr((x / 5 + n) % 256, (y / 4 + n) % 200, (x + y) / 9 % 256);
        }
    }
    std::uniform_int_distribution<int> xs(0, kWidth - 60);
    std::uniform_int_distribution<int> ys(0, kHeight - 20);
    for (int i = 0; i < kWidth * kHeight / 40; ++i) {
        s.picture.at(xs(random), ys(random)) = mv::GameScreen::kInk[i % mv::kAreaCount];
    }
    const mv::Settings settings;
    const char* texts[mv::kAreaCount] = {"125", "56.78%", "1234567"};
    for (int area = 0; area < mv::kAreaCount; ++area) {
        const int x = xs(random);
        const int y = ys(random);
        clearBox(s.picture, x, y, 50);
        mv::GameScreen::drawText(s.picture, settings, area, x, y, texts[area],
                                 mv::GameScreen::kInk[area]);
        s.values[area] = mv::parseShownValue(texts[area]);
    }
    for (const char* decoy : {"126", "9125", "1256"}) {
        const int x = xs(random);
        const int y = ys(random);
        clearBox(s.picture, x, y, 30);
        mv::GameScreen::drawText(s.picture, settings, 0, x, y, decoy, mv::GameScreen::kInk[0]);
    }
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
    ->Repetitions(40)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return *std::max_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true);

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
