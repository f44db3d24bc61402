// The PNG encoder's setting for shots against libpng's defaults, over two scenes: the game
// stand-in's flat frame and a noisy, game-like scene. The two settings take turns on the same
// pixels, so a loaded machine slows both alike; each prints min/median/max of its encode time
// in ms and its file's bytes, then the ratios of the medians and of the sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "GameLikeScene.h"
#include "Spread.h"
#include "config/Settings.h"
#include "image/PngEncoder.h"
#include "platform/fake/GameScreen.h"

const char* const kMeasures =
    "PNG encode, libpng's defaults against the setting for shots, taking turns on a flat "
    "frame and a game-like scene: ms min/median/max, bytes, ratios";

namespace {

using Clock = std::chrono::steady_clock;
using Compression = mv::PngEncoder::Compression;
constexpr int kRounds = 31;

struct Measured {
    std::vector<double> ms;
    std::size_t bytes = 0;
};

bool encodeOnce(Compression compression, const mv::PixelBlock& pixels, Measured& into) {
    const auto start = Clock::now();
    auto encoded = mv::PngEncoder(compression).encode(pixels);
    into.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!encoded.ok()) {
        return false;
    }
    into.bytes = encoded.value().size();
    return true;
}

void printRow(const std::string& scene, const char* setting, const Measured& m) {
    const Spread s = spreadOf(m.ms);
    std::printf("%-22s %-16s %8.2f %8.2f %8.2f %9zu\n", scene.c_str(), setting, s.min, s.median,
                s.max, m.bytes);
}

void sideBySide(benchmark::State& state, const std::string& scene, const mv::PixelBlock& pixels) {
    Measured today;
    Measured shots;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            if (!encodeOnce(Compression::LibraryDefaults, pixels, today) ||
                !encodeOnce(Compression::Shots, pixels, shots)) {
                state.SkipWithError("the encoder failed");
                return;
            }
        }
    }
    const double speedup = spreadOf(today.ms).median / spreadOf(shots.ms).median;
    const double sizeRatio = static_cast<double>(shots.bytes) / static_cast<double>(today.bytes);
    std::printf("%-22s %-16s %8s %8s %8s %9s\n", "scene", "setting", "min ms", "median", "max ms",
                "bytes");
    printRow(scene, "libpng defaults", today);
    printRow(scene, "shots", shots);
    std::printf("%-22s %-16s faster %.2fx (medians), bytes %.3f of the defaults'\n", scene.c_str(),
                "ratio", speedup, sizeRatio);
    state.counters["faster_x"] = speedup;
    state.counters["bytes_ratio"] = sizeRatio;
}

// The stand-in's client area as it draws it: the three numbers on a flat background.
void BM_FlatFrame(benchmark::State& state) {
    const mv::PixelBlock frame = mv::GameScreen::render(mv::Settings{}, {125, 5678, 1234567});
    sideBySide(state,
               "flat frame " + std::to_string(frame.width) + "x" + std::to_string(frame.height),
               frame);
}
BENCHMARK(BM_FlatFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GameLikeScene(benchmark::State& state) {
    const mv::PixelBlock scene = gameLikeScene(1040, 807);
    sideBySide(state, "game-like 1040x807", scene);
}
BENCHMARK(BM_GameLikeScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
