/*
 * Runs a Measurement against a fake game window on a virtual clock, so that a test can script a
 * long run and inspect its outcome. Scenario draws readings into the window, and actions queued
 * with showAt and at change them while runUntil advances the clock and the timer calls
 * captureIntervalTick. What the measurement tells its window collects in the public members of
 * TestHost, and its text in the log box. Queue the script and call start before the runUntil that
 * is to pass over them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/App.h"
#include "run/LogBox.h"
#include "app/TextFile.h"
#include "graph/GraphTime.h"
#include "graph/GraphBuffer.h"
#include "measurement/Measurement.h"
#include "platform/fake/GameScreen.h"
#include "support/DebugEntries.h"
#include "support/FakeApp.h"
#include "support/TestFolder.h"

namespace mv::test {

// The main window as the measurement sees it, recording what it was told.
class TestHost : public MeasurementHost {
  public:
    struct Menus {
        bool runEnabled = true;
        bool stopEnabled = false;
        std::string runCaption = "開始";
    };

    // The graph's callback keeps a reference to the clock, so the clock must outlive the host.
    // Scenario inherits its clock, and a base is built before the members and destroyed after
    // them.
    explicit TestHost(Clock& clock)
        : graph(std::make_unique<GraphBuffer>([&clock] { return dayCount(clock.localTime()); })) {}

    void setLoggingMenus(bool runEnabled, bool stopEnabled,
                         const std::string& runCaption) override {
        menus = {runEnabled, stopEnabled, runCaption};
    }
    void repaintResultFrame() override { ++repaints; }
    void showPreview(int area, const Picture& picture) override {
        previews.push_back(area);
        previewWidths.push_back(picture.width());
    }
    GraphBuffer* graphBuffer() override { return graph.get(); }
    void refreshGraph(GraphRefresh refresh) override {
        // Fails a single call: the flag is cleared before the throw, so the failing refresh is not
        // recorded but the next one is.
        if (throwOnGraphDisplay) {
            throwOnGraphDisplay = false;
            throw std::runtime_error("graph view gone");
        }
        graphRefreshes.push_back(refresh);
    }
    void watchTakeBase() override { ++watchBases; }
    void watchDropBase() override { ++watchDrops; }
    void setBusyPointer(bool busy) override { pointer.push_back(busy); }
    void rateLogRecorded(const std::string& record) override { records.push_back(record); }

    Menus menus;
    std::vector<std::string> records;
    int repaints = 0;
    // Filled in step with previewWidths, so entry i of both belongs to the same call.
    std::vector<int> previews;
    std::vector<int> previewWidths;
    std::unique_ptr<GraphBuffer> graph;
    std::vector<GraphRefresh> graphRefreshes;
    bool throwOnGraphDisplay = false;
    int watchBases = 0;
    int watchDrops = 0;
    std::vector<bool> pointer;
};

// A run of the program on the virtual clock beside a fake game window. Times are seconds since
// the scenario began; the game shows what the script last set.
class Scenario : public FakeApp {
  public:
    // With the default start, second 20 of the scenario is 18:20:00.
    explicit Scenario(LocalTime start = {2009, 5, 29, 18, 19, 40, 0},
                      std::uint32_t startTick = 3600000)
        : FakeApp({}, startTick, start), host(clock) {
        app.programFolder = folder.path();
        app.settings.SaveFolder = folder.path();
        // The timer's callback needs the measurement and the measurement needs the timer, so they
        // are joined here, when both exist.
        measurement.attachCaptureTimer(*timer);
        measurement.DisplayResult(DisplayMode::Clear);
        game = windows.addWindow(app.settings.TargetWindowName, {});
        windows.setForeground(game);
        // Comes after addWindow because show draws into the game handle.
        show(readings);
    }

    // What the game shows from now on.
    void show(const GameReadings& r, std::vector<int> blankAreas = {}) {
        readings = r;
        PixelBlock client = GameScreen::render(app.settings, r);
        for (int area : blankAreas) {
            const CaptureRect& a = app.settings.CaptureArea[area];
            // ex and ey are a width and a height counted from sx and sy, not end coordinates.
            for (int y = a.sy; y < a.sy + a.ey; ++y) {
                for (int x = a.sx; x < a.sx + a.ex; ++x) {
                    client.at(x, y) = GameScreen::kBackground;
                }
            }
        }
        windows.setClient(game, std::move(client));
    }
    void showAt(double seconds, const GameReadings& r, std::vector<int> blankAreas = {}) {
        // The readings and areas are copied into the action, since it runs after the caller's
        // arguments may be gone. The scenario itself is held by pointer and must stay in place.
        clock.at(ms(seconds), [this, r, blankAreas] { show(r, blankAreas); });
    }
    void at(double seconds, std::function<void()> action) {
        clock.at(ms(seconds), std::move(action));
    }
    void runUntil(double seconds) { clock.runUntil(ms(seconds)); }
    double now() const { return static_cast<double>(clock.now()) / 1000.0; }

    void start() { measurement.SwitchLogging(LoggingMode::Start); }
    void stop() {
        measurement.DisplayResult(DisplayMode::Summary);
        measurement.SwitchLogging(LoggingMode::Stop);
    }

    // The log box's lines, without the CR LF that ends each.
    std::vector<std::string> logLines() const { return splitLines(log.text()); }
    // Qualified, because the plain name would find this member instead of the free function.
    std::vector<std::string> debugEntries() const { return test::debugEntries(folder.path()); }
    bool debugHas(const std::string& entry) const { return debugLogged(folder.path(), entry); }
    std::string bytes(const std::string& path) const {
        // A file that cannot be read gives the same empty string as an empty file.
        auto b = readFileBytes(path);
        return b ? b.value() : std::string();
    }
    std::string logFolder() const { return folder.file("log"); }
    // The graph sample at position i (0 = newest).
    const GraphFormat& sample(int i) const { return *host.graph->Value(i).value(); }
    const ResultPanel& panel() const { return measurement.panel(); }
    const MeasurementState& state() const { return measurement.state(); }

    // Drops fractions of a millisecond, so 0.0127 s becomes 12. The seconds must not be negative,
    // as the result is unsigned.
    static std::uint64_t ms(double seconds) { return static_cast<std::uint64_t>(seconds * 1000); }

    TestFolder folder;
    LogBox log;
    TestHost host;
    // Declared after the log and the host it is given, and before the timer that calls it, so that
    // the timer is destroyed first.
    Measurement measurement{app, log, host};
    std::unique_ptr<Timer> timer{clock.createTimer([this] { measurement.captureIntervalTick(); })};
    WindowHandle game;
    GameReadings readings{125, 5666, 813067};
};

}  // namespace mv::test
