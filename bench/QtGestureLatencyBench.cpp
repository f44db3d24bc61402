// How long a mouse button takes from an XTest event to its gesture token, through the path
// the program uses: the listener's own connection woken by the Qt event loop. Needs a display
// (scripts/with-display).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <string>

#include "BenchMain.h"
#include "gesture/GestureTable.h"
#include "platform/x11/X11MouseButtons.h"
#include "ui/QtClock.h"
// After Qt's: the X11 macros (Bool, Status) clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

const char* const kMeasures =
    "Mouse button from an XTest event to its gesture token, ms min/median/max";

namespace {

using Clock = std::chrono::steady_clock;

void BM_XTestButtonToToken(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "QtGestureLatencyBench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no display");
        return;
    }
    mv::X11MouseButtons mouse;
    if (mouse.open() != mv::MouseButtons::OpenResult::Ok) {
        state.SkipWithError("no XInput 2.2 mouse");
        XCloseDisplay(display);
        return;
    }
    mv::QtClock clock;
    std::string tokens;
    Clock::time_point tokenTime;
    auto watch = clock.watchHandle(
        mouse.eventHandle(), [&] { return mouse.buffered(); },
        [&](int) {
            if (auto records = mouse.read()) {
                tokens += mv::gestureTokens(*records);
                tokenTime = Clock::now();
            }
        });
    mouse.acquire();
    bool press = true;
    double slowest = 0;
    for (auto _ : state) {
        tokens.clear();
        const auto start = Clock::now();
        XTestFakeButtonEvent(display, 1, press ? True : False, 0);
        XFlush(display);
        // A wait lasts its whole time; the token's own time is taken where it is made.
        while (tokens.empty()) {
            clock.waitForEvents(5);
        }
        const double seconds = std::chrono::duration<double>(tokenTime - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds * 1000);
        press = !press;
    }
    state.counters["slowest_ms"] = slowest;
    mouse.close();
    XCloseDisplay(display);
}

}  // namespace

BENCHMARK(BM_XTestButtonToToken)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(minMedianMax)
    ->Repetitions(5);
