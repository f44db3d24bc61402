// The X11 copy of the three default capture areas out of the game stand-in's window: what one
// measurement costs on the display. Run it with a display (scripts/with-display).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "BenchMain.h"
#include "config/Settings.h"
#include "platform/x11/X11WindowSystem.h"

const char* const kMeasures =
    "X11: the three default areas copied out of the stand-in's window, and the lookup by title";

extern char** environ;

namespace {

// One stand-in for the whole run, ended when the program ends.
struct StandIn {
    pid_t pid = -1;
    StandIn() {
        char* argv[] = {const_cast<char*>(MV_SIM), nullptr};
        if (posix_spawn(&pid, MV_SIM, nullptr, nullptr, argv, environ) != 0) {
            pid = -1;
        }
    }
    ~StandIn() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

mv::WindowHandle waitForGame(mv::X11WindowSystem& windows) {
    static StandIn standIn;
    for (int i = 0; i < 200; ++i) {
        if (auto window = windows.findWindow(mv::kDefaultTargetWindowName)) {
            return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return {};
}

void BM_CopyThreeAreas(benchmark::State& state) {
    auto windows = mv::X11WindowSystem::open();
    if (!windows) {
        state.SkipWithError("no display");
        return;
    }
    mv::WindowHandle game = waitForGame(*windows);
    if (!game) {
        state.SkipWithError("the stand-in's window did not appear");
        return;
    }
    const mv::Settings settings;
    for (auto _ : state) {
        for (const mv::CaptureRect& r : settings.CaptureArea) {
            benchmark::DoNotOptimize(windows->copyArea(game, true, r.sx, r.sy, r.ex, r.ey));
        }
    }
}
BENCHMARK(BM_CopyThreeAreas)->Unit(benchmark::kMicrosecond)->Apply(minMedianMax);

// The lookup by title that precedes every measurement, for comparison.
void BM_FindWindow(benchmark::State& state) {
    auto windows = mv::X11WindowSystem::open();
    if (!windows || !waitForGame(*windows)) {
        state.SkipWithError("no display or no stand-in");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(windows->findWindow(mv::kDefaultTargetWindowName));
    }
}
BENCHMARK(BM_FindWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
