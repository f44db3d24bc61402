// One capture cycle of the main window with a full log box: the readings, the evaluation, the
// result panel, the graph and the log line, drawn by the real widgets. Once on fake ports, and
// once with the real X11 capture out of a game window of the benchmark's own, redrawn with the
// new numbers before each cycle (that run needs a display: scripts/with-display). The clock is
// virtual in both, so a cycle starts at once. Reports each cycle's wall and CPU time (the
// process's, getrusage) as min/median/max. QT_QPA_PLATFORM picks the display (offscreen when
// unset); under scripts/with-display the widgets draw on the X server.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "CpuTime.h"
#include "Spread.h"
#include "platform/fake/GameScreen.h"
#include "platform/x11/X11WindowSystem.h"
#include "run/App.h"
#include "run/LogBox.h"
#include "support/FakePorts.h"
#include "support/TestFolder.h"
#include "ui/FormMain.h"
#include "ui/FormPopup.h"

// Last: Xlib's macros would rename what the headers above declare.
#include "BenchWindow.h"

const char* const kMeasures =
    "One capture cycle of the main window with a full log box, on fake ports and with the real "
    "X11 capture: wall and CPU ms per cycle, min/median/max";

namespace {

using Clock = std::chrono::steady_clock;

// Whether the last line of the log box (its text ends with a line end) holds text.
bool lastLineShows(const std::string& log, const std::string& text) {
    const std::size_t lastLine = log.size() < 3 ? 0 : log.rfind("\r\n", log.size() - 3);
    const std::size_t found = log.rfind(text);
    return found != std::string::npos && (lastLine == std::string::npos || found > lastLine);
}

// The game window on some window system: show draws a picture into its client area.
// activate puts it in front, after the main window has shown.
struct Game {
    mv::WindowSystem& windows;
    std::function<void(const mv::PixelBlock&)> show;
    std::function<void()> activate;
};

void captureCycles(benchmark::State& state, Game game) {
    QApplication& qt = benchApplication();
    mv::test::TestFolder folder;
    mv::test::FakePorts fakes;
    mv::App app;
    app.ports = fakes.ports();
    app.ports.windows = &game.windows;
    app.programFolder = folder.path();
    app.settings.SaveFolder = folder.path();
    app.settings.StartDelay = 0;
    mv::GameReadings readings{125, 5666, 813067};

    mv::FormPopup popup(app);
    app.ports.popup = &popup;
    mv::FormMain window(app, popup, [] {});
    popup.setOwner(&window);
    window.controller().load();  // starts logging
    // The main window shows (and takes the front) within the event loop's next turns.
    for (int i = 0; i < 20; ++i) {
        qt.processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    game.activate();
    qt.processEvents();

    // The game shows a little more experience each time, and the capture timer starts the next
    // capture one capture interval later: one measurement line each.
    auto nextReadings = [&] {
        readings.expHundredths = (readings.expHundredths + 7) % 10000;
        game.show(mv::GameScreen::render(app.settings, readings));
    };
    auto cycle = [&] {
        fakes.clock.advance(static_cast<std::uint64_t>(app.settings.CaptureInterval) * 60000);
        qt.processEvents();
    };
    // The log box holds its 512 lines from here on: each line drops the oldest.
    for (int i = 0; i < mv::kLogMaxLines; ++i) {
        nextReadings();
        cycle();
    }

    const std::string logBefore = window.controller().txtLog().text();
    std::vector<double> cpu;
    std::vector<double> wall;
    for (auto _ : state) {
        nextReadings();
        const double before = cpuMs();
        const auto start = Clock::now();
        cycle();
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(cpuMs() - before);
    }
    // The cycles read the game: the newest line shows the level and the gain of 0.07 %; a
    // reading that failed would have written a line of its own.
    const std::string& log = window.controller().txtLog().text();
    if (log == logBefore || !lastLineShows(log, "  125    0.07 ")) {
        state.SkipWithError("the cycles did not read the game");
    }
    setSpreadCounters(state, "wall_ms", wall);
    setSpreadCounters(state, "cpu_ms", cpu);
    app.Closing = true;
}

void BM_CaptureCycleOnFakePorts(benchmark::State& state) {
    mv::FakeWindowSystem windows;
    const mv::WindowHandle game =
        windows.addWindow(mv::kDefaultTargetWindowName, mv::PixelBlock(800, 600));
    captureCycles(state, {windows, [&](const mv::PixelBlock& p) { windows.setClient(game, p); },
                          [&] { windows.setForeground(game); }});
}
BENCHMARK(BM_CaptureCycleOnFakePorts)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_CaptureCycleOnX11(benchmark::State& state) {
    BenchWindow game(mv::kDefaultTargetWindowName, mv::PixelBlock(800, 600));
    std::unique_ptr<mv::X11WindowSystem> windows = mv::X11WindowSystem::open();
    if (!game.open() || !windows) {
        state.SkipWithError("no display: the X11 run needs one (scripts/with-display)");
        return;
    }
    captureCycles(state, {*windows, [&](const mv::PixelBlock& p) { game.show(p); },
                          [&] { game.activate(); }});
}
BENCHMARK(BM_CaptureCycleOnX11)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
