#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "run/CaptureReadout.h"
#include "run/LogBox.h"
#include "capture/Picture.h"
#include "config/Settings.h"
#include "gesture/FormDirectX.h"
#include "gesture/GestureHost.h"
#include "graph/GraphView.h"
#include "graph/GraphBuffer.h"
#include "forms/OptionHost.h"
#include "forms/OverlayController.h"
#include "history/TodayTotal.h"
#include "measurement/Measurement.h"
#include "measurement/MeasurementHost.h"
#include "watch/LevelUpWatch.h"
#include "tools/HelpDocuments.h"

namespace mv {

struct App;
class NumberInput;
class Timer;

// The menu bar's and the temporary-stop button's state: idle, logging or suspended.
struct MainMenuState {
    bool runEnabled = false;
    bool stopEnabled = false;
    std::string runCaption = "開始";
    bool tempStopRed = false;
    bool operator==(const MainMenuState&) const = default;
};

// The debug strip's test buttons and the time the last test reading took.
struct DebugStripState {
    bool buttonsEnabled = true;
    std::string lblElapse = "0.000秒";
    bool operator==(const DebugStripState&) const = default;
};

// What the main window's logic needs of the window itself.
class MainView {
  public:
    virtual ~MainView() = default;
    virtual void setCaption(const std::string& caption) = 0;
    // The menus or the button changed: read menuState() again.
    virtual void menuStateChanged() = 0;
    // The debug strip's buttons or elapsed time changed: read debugStrip() again.
    virtual void debugStripChanged() = 0;
    virtual void showWindow() = 0;
    // The result panel's captions changed: repaint Frame1 from the panel.
    virtual void panelChanged() = 0;
    // A preview box takes the picture and its size; an empty picture clears the box.
    virtual void showPreview(int area, const Picture& picture) = 0;
    virtual void previewsVisible(bool visible) = 0;
    // The graph frame laid out again for its widget's size, then drawn.
    virtual void redrawGraphFrame() = 0;
    virtual void setBusyPointer(bool busy) = 0;
    // The message popup back to the size a start of logging gives it.
    virtual void resetPopupSize() = 0;
    // Closes every window of the program (the popup among them), this one last.
    virtual void closeWindows() = 0;
    // The version dialog, modally: returns once it is closed.
    virtual void showVersionDialog() = 0;
    // The options dialog, without blocking: created at the first call, shown afterwards.
    virtual void showOptions() = 0;
    // "記録を見る", without blocking: created at the first call, shown and read anew afterwards.
    virtual void showHistory() = 0;
    // A record went to the rate log: an open history reads the logs again.
    virtual void rateLogChanged() = 0;
    // DebugItemDisplay: the debug strip and the previews shown or hidden.
    virtual void DebugItemDisplay(bool dispMode) = 0;
    // The window's own width in pixels; setting it lays the window out again.
    virtual int windowWidth() const = 0;
    virtual void setWindowWidth(int width) = 0;
    // The graph buffer is gone: the graph shows it no more.
    virtual void graphBufferDropped() = 0;
    // The overlay's window over the game.
    virtual OverlayView& overlayView() = 0;
};

// The main window's procedures as plain logic: its load step, the logging commands, the
// temporary stop and the closing steps. The window widget binds and paints what this holds.
class MainController : public MeasurementHost, public GestureHost, public OptionHost {
  public:
    static constexpr int kTempStopWaitSec = 10;
    static constexpr int kPrintScreenWaitMs = 10000;
    static constexpr int kTestCaptureWaitMs = 10000;

    // endProcess runs after the final unload step; it ends the process.
    MainController(App& app, MainView& view, std::function<void()> endProcess);
    ~MainController() override;

    // The load step; with AutoStart it returns after the start delay.
    void load();
    // The activation step, each time the window becomes active.
    void activated();

    void menuRun();
    void menuStop();
    void cmdTempStop();
    void ChangeSuspend(int waitSec) override;
    // The help documents in the program's folder.
    void menuQuick();
    void menuHowToUse();
    void menuReadMe();
    // "実行環境調査": the Japanese environment report in the log box.
    void menuOperatingInfo();
    // "プリントスクリーン": the window in front ten seconds later, as one screenshot.
    void menuPrtScr();
    // "パターン保存": the previews saved as Capture1_mmddhhmmss.bmp, Capture2_..., Capture3_...
    // in the program's folder, stopping at the first preview without a picture.
    void menuPatternSave();
    // The debug strip's "キャプチャ": one capture cycle after ten seconds.
    void cmdCapture();
    // The debug strip's "認 識": the areas read again from their last conversions, timed.
    void cmdRecognize();
    // "らんだまーオンリーONE" and "らんだまーステキなサムシング": the number asked with input.
    void menuRandomOne(NumberInput& input);
    void menuRandomSome(NumberInput& input);
    void menuVersion();
    // "記録を見る": the rate logs by day, week and month.
    void menuHistory();
    // "設定": the options dialog.
    void menuOption();
    // "終了": the closing steps after its click line.
    void menuEnd();
    // The closing steps; the close box runs them directly. A second call does nothing.
    void closeProgram();
    // The display went away: says so in the debug log, stops the timers, lets the image writer
    // finish what waits (a few seconds at most) and writes the closing lines. Nothing is shown
    // or waited for in the event loop; the caller ends the process.
    void displayLost();

    // The status line while logging: the time to the next level, the recent window's rates and,
    // with StatusToday, today's experience ("今日 +1.25 %"); the overlay shows the parts as lines.
    std::vector<std::string> statusLineParts() const;
    std::string statusLineText() const;
    OverlayController& overlay() { return m_overlay; }

    // The gesture window, loaded at start-up when Gesture is on (the options dialog's check box
    // loads and unloads it through OptionHost).
    FormDirectX& gestureWindow() { return m_gestureWindow; }

    bool SuspendMode() const override { return m_suspendMode; }
    const MainMenuState& menuState() const { return m_menu; }
    const DebugStripState& debugStrip() const { return m_debugStrip; }
    // What the preview boxes hold.
    const Picture& preview(int area) const { return m_previews[area]; }
    LogBox& txtLog() override { return m_txtLog; }
    // lblCapture(index): the readings' progress and outcome, which the run's record points to.
    CaptureReadout& lblCapture() { return m_lblCapture; }
    Measurement& measurement() { return m_measurement; }
    Timer& captureTimer() { return *m_captureTimer; }
    // The level-up/death watch and its timer timDoHLInterval.
    LevelUpWatch& watch() { return m_watch; }
    GraphView& graph() { return m_graph; }

    // MeasurementHost
    void setLoggingMenus(bool runEnabled, bool stopEnabled, const std::string& runCaption) override;
    void repaintResultFrame() override { m_view.panelChanged(); }
    void showPreview(int area, const Picture& picture) override;
    GraphBuffer* graphBuffer() override { return m_graphBuffer.get(); }
    void refreshGraph(GraphRefresh refresh) override;
    void watchTakeBase() override { m_watch.takeBase(); }
    void watchDropBase() override { m_watch.dropBase(); }
    void setBusyPointer(bool busy) override { m_view.setBusyPointer(busy); }
    void rateLogRecorded(const std::string& record) override;

    // OptionHost: the options dialog's changes to the main window and what it owns.
    void DebugItemDisplay(bool dispMode) override { m_view.DebugItemDisplay(dispMode); }
    int mainWindowWidth() const override { return m_view.windowWidth(); }
    void setMainWindowWidth(int width) override { m_view.setWindowWidth(width); }
    bool hasGraphBuffer() const override { return m_graphBuffer != nullptr; }
    // A new, empty graph buffer in place of the one there was; dropping loses the samples.
    void createGraphBuffer() override;
    void dropGraphBuffer() override;
    // A second load does nothing.
    void loadGestureWindow() override { m_gestureWindow.load(); }
    void unloadGestureWindow() override { m_gestureWindow.unload(); }
    void applyWatchSettings() override { m_watch.applySettings(); }
    void applyOverlaySettings() override { m_overlay.applySettings(); }
    void showMainWindow() override { m_view.showWindow(); }

    // GestureHost
    bool loggingActive() const override { return m_measurement.logging(); }
    void CaptureImage() override { m_measurement.CaptureImage(); }
    void switchWatch(bool on) override;

  private:
    void startLogging();
    DayNumber today() const;
    void setTempStopRed(bool red);
    void setTestButtonsEnabled(bool enabled);
    void openDocument(HelpDocument document);

    App& m_app;
    MainView& m_view;
    std::function<void()> m_endProcess;
    LogBox m_txtLog;
    CaptureReadout m_lblCapture;
    Measurement m_measurement;
    std::unique_ptr<Timer> m_captureTimer;
    LevelUpWatch m_watch;
    std::unique_ptr<GraphBuffer> m_graphBuffer;
    GraphView m_graph;
    MainMenuState m_menu;
    DebugStripState m_debugStrip;
    std::array<Picture, kAreaCount> m_previews;
    bool m_suspendMode = false;
    TodayTotal m_today;
    OverlayController m_overlay;
    // Last: its unload may still wait for events that reach the members above.
    FormDirectX m_gestureWindow{m_app, *this};
};

}  // namespace mv
