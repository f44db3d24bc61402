// One capture cycle of the main window with a full log box: the readings, the evaluation, the
// result panel, the graph and the log line, drawn by the real widgets on fake ports. Reports
// the process's CPU time per cycle. QT_QPA_PLATFORM picks the display (offscreen when unset);
// under scripts/with-display it draws on the X server.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "BenchMain.h"
#include "CpuTime.h"
#include "BenchApplication.h"
#include "run/App.h"
#include "run/LogBox.h"
#include "platform/fake/GameScreen.h"
#include "support/FakePorts.h"
#include "support/TestFolder.h"
#include "ui/FormMain.h"
#include "ui/FormPopup.h"

const char* const kMeasures =
    "One capture cycle of the main window with a full log box, on fake ports: time and CPU per "
    "cycle";

namespace {

void BM_CaptureCycleWithAFullLog(benchmark::State& state) {
    QApplication& qt = benchApplication();
    mv::test::TestFolder folder;
    mv::test::FakePorts fakes;
    mv::App app;
    app.ports = fakes.ports();
    app.programFolder = folder.path();
    app.settings.SaveFolder = folder.path();
    app.settings.StartDelay = 0;
    mv::GameReadings readings{125, 5666, 813067};
    const mv::WindowHandle game = fakes.windows.addWindow(
        app.settings.TargetWindowName, mv::GameScreen::render(app.settings, readings));
    fakes.windows.setForeground(game);

    mv::FormPopup popup(app);
    app.ports.popup = &popup;
    mv::FormMain window(app, popup, [] {});
    popup.setOwner(&window);
    window.controller().load();  // starts logging

    // The game shows a little more experience each time, and the capture timer starts the next
    // capture one capture interval later: one measurement line each.
    auto nextReadings = [&] {
        readings.expHundredths = (readings.expHundredths + 7) % 10000;
        fakes.windows.setClient(game, mv::GameScreen::render(app.settings, readings));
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

    const std::size_t logBytes = window.controller().txtLog().text().size();
    double cpu = 0;
    for (auto _ : state) {
        nextReadings();
        const double before = cpuMs();
        cycle();
        cpu += cpuMs() - before;
    }
    if (window.controller().txtLog().text().size() < logBytes) {
        state.SkipWithError("the log box lost lines: the cycles did not run");
    }
    state.counters["cpu_ms_per_cycle"] = cpu / static_cast<double>(state.iterations());
    app.Closing = true;
}
BENCHMARK(BM_CaptureCycleWithAFullLog)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
