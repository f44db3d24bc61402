/*
 * Carries out the main window's commands and connects the measurement, watch, graph and overlay to
 * the view. load brings the parts to their idle state; startLogging begins a run, whose captures
 * come from the capture timer's ticks into m_measurement. Menu state, log text, graph buffer and
 * previews are held here, while the view does the showing. m_app.Closing is the shared flag for
 * the end: once it is set, activated and closeProgram return at once, and the print screen and
 * test capture commands take no picture after their waits.
 */
#include "forms/MainController.h"

#include <cstdio>

#include "run/App.h"
#include "capture/PatternFile.h"
#include "run/CaptureBeep.h"
#include "app/DebugLog.h"
#include "run/Popup.h"
#include "app/Random.h"
#include "startup/Startup.h"
#include "app/Wait.h"
#include "graph/GraphTime.h"
#include "platform/Clock.h"
#include "screenshot/SaveWindowImage.h"
#include "forms/NumberInput.h"
#include "tools/EnvironmentReport.h"
#include "tools/HelpDocuments.h"
#include "history/HistoryReader.h"
#include "tools/RandomTools.h"

namespace mv {
namespace {

constexpr const char* kIdleCaption = "開始";
constexpr const char* kClosingNotice = "\r\n        終了しています・・・\r\n";

}  // namespace

// The timer, graph and overlay get callbacks into this object, so it must stay at its address
// while they live. The graph gets its buffer through a function because the buffer may be dropped
// or made anew. Its other function is true when exactly one of Run and Stop is enabled, which is
// not so early in load, where both are off.
MainController::MainController(App& app, MainView& view, std::function<void()> endProcess)
    : m_app(app),
      m_view(view),
      m_endProcess(std::move(endProcess)),
      m_measurement(app, m_txtLog, *this),
      m_captureTimer(app.ports.clock->createTimer([this] { m_measurement.captureIntervalTick(); })),
      m_watch(app, m_measurement, m_txtLog),
      m_graph(
          app, [this] { return m_graphBuffer.get(); },
          [this] { return m_menu.runEnabled != m_menu.stopEnabled; }),
      m_overlay(app, view.overlayView(), [this] { return statusLineParts(); }) {
    // Measurement and timer refer to each other, so the link to the timer is made once both exist.
    m_measurement.attachCaptureTimer(*m_captureTimer);
    m_app.lblCapture = &m_lblCapture;
}

MainController::~MainController() {
    // The app holds a plain pointer to a member of this object and must not keep it beyond the
    // object's life.
    m_app.lblCapture = nullptr;
}

void MainController::setLoggingMenus(bool runEnabled, bool stopEnabled,
                                     const std::string& runCaption) {
    m_menu.runEnabled = runEnabled;
    m_menu.stopEnabled = stopEnabled;
    m_menu.runCaption = runCaption;
    m_view.menuStateChanged();
}

void MainController::setTempStopRed(bool red) {
    m_menu.tempStopRed = red;
    m_view.menuStateChanged();
}

std::vector<std::string> MainController::statusLineParts() const {
    if (!m_measurement.logging()) {
        return {};
    }
    // The mv:: is needed because the member function of the same name hides the free one.
    std::vector<std::string> parts =
        mv::statusLineParts(m_measurement.recentFigures(), m_app.extended.StatusWindowMinutes,
                            m_app.settings.MoneyScan);
    if (m_app.extended.StatusToday) {
        parts.push_back(todayText(m_today.experience(today())));
    }
    return parts;
}

std::string MainController::statusLineText() const {
    return joinStatusLine(statusLineParts());
}

void MainController::refreshGraph(GraphRefresh refresh) {
    switch (refresh) {
        case GraphRefresh::Keep:
            break;
        case GraphRefresh::Newest:
            m_graph.GraphPositionX = 0;
            break;
        case GraphRefresh::NewestAtScaleOne:
            m_graph.resetView();
            break;
    }
    m_graph.GraphDataDisplay(m_graph.GraphPositionX, m_graph.GraphScaleY);
}

void MainController::load() {
    // Each step has a guard of its own so that one failure does not take the later steps with it;
    // finish is given the handler's name.
    ErrorTrap trap;
    trap.guard([&] { m_view.setCaption(m_app.AppTitle); });
    // Neither Run nor Stop is offered until the steps below are done.
    trap.guard([&] { setLoggingMenus(false, false, m_menu.runCaption); });
    trap.guard([&] { m_txtLog.clear(); });
    trap.guard([&] { m_measurement.DisplayResult(DisplayMode::Clear); });
    trap.guard([&] {
        if (!m_app.DebugMode) {
            m_view.previewsVisible(false);
        }
    });
    trap.guard([&] { m_view.showWindow(); });
    trap.guard([&] {
        if (m_app.settings.Gesture) {
            m_gestureWindow.load();
        }
    });
    trap.guard([&] { m_captureTimer->setEnabled(false); });
    trap.guard([&] { m_watch.applySettings(); });
    trap.guard([&] { m_overlay.applySettings(); });
    trap.guard([&] {
        if (m_app.settings.Graph) {
            createGraphBuffer();
        }
    });
    trap.guard([&] { m_graph.resetView(); });
    trap.guard([&] { setLoggingMenus(true, false, kIdleCaption); });
    trap.guard([&] {
        // Has to follow the idle menu state set above, which would otherwise overwrite the state
        // of the run just started.
        if (m_app.settings.AutoStart) {
            startLogging();
            DebugLog(m_app, "Log AutoStart ･･･ ");
        }
    });
    DebugLog(m_app, "Program StartUp Complete ");
    trap.finish(m_app, "FormMain_Load");
}

void MainController::activated() {
    // While the windows close, focus passes back here: the graph buffer is gone by then.
    if (m_app.Closing) {
        return;
    }
    if (m_app.PopupShown) {
        HidePopupMessage(m_app);
    }
    if (m_app.settings.Graph) {
        m_view.redrawGraphFrame();
    }
    SeedRandom(m_app.random, *m_app.ports.clock);
}

void MainController::menuRun() {
    DebugLog(m_app, "Click : Run ");
    startLogging();
    DebugLog(m_app, "Loging ManualStart ･･･ ");
    setTempStopRed(false);
    // A fresh run must not begin as suspended, or the next cmdTempStop would resume instead of
    // pausing.
    m_suspendMode = false;
    m_view.resetPopupSize();
}

void MainController::menuStop() {
    DebugLog(m_app, "Click : Stop ");
    if (m_app.PopupShown) {
        HidePopupMessage(m_app);
    }
    // The summary comes before the switch, while the run it sums up is still on.
    m_measurement.DisplayResult(DisplayMode::Summary);
    m_measurement.SwitchLogging(LoggingMode::Stop);
    DebugLog(m_app, "Loging Stop ･･･ End ");
    setTempStopRed(false);
    m_suspendMode = false;
}

void MainController::cmdTempStop() {
    DebugLog(m_app, "Click : Temporarily Stop ");
    ChangeSuspend(kTempStopWaitSec);
}

void MainController::ChangeSuspend(int waitSec) {
    ErrorTrap trap;
    trap.guard([&] {
        if (m_suspendMode) {
            setTempStopRed(false);
            m_suspendMode = false;
            DebugLog(m_app, "Suspend Mode Off ");
            if (m_measurement.logging()) {
                m_captureTimer->setEnabled(true);
                WaitMs(*m_app.ports.clock, static_cast<long long>(waitSec) * 1000);
                // Captures once right after the wait instead of leaving it to the timer's next
                // tick.
                m_measurement.captureIntervalTick();
            }
            // Leaves only the guarded function, so finish below still runs.
            return;
        }
        if (m_captureTimer->enabled()) {
            m_suspendMode = true;
            m_captureTimer->setEnabled(false);
            setTempStopRed(true);
        }
        DebugLog(m_app, "Suspend Mode On ");
    });
    trap.finish(m_app, "ChangeSuspend");
}

void MainController::switchWatch(bool on) {
    // The setting changes in memory together with the timer, so the two agree; nothing is written
    // to a file here.
    m_app.settings.DoHLCheckExec = on;
    m_watch.timDoHLInterval().setEnabled(on);
}

void MainController::openDocument(HelpDocument document) {
    showHelpDocument(m_app, document, [this](bool busy) { m_view.setBusyPointer(busy); });
}

void MainController::menuQuick() {
    openDocument(HelpDocument::QuickReference);
}

void MainController::menuHowToUse() {
    openDocument(HelpDocument::HowToUse);
}

void MainController::menuReadMe() {
    openDocument(HelpDocument::ReadMe);
}

void MainController::menuOption() {
    DebugLog(m_app, "Click : Option ");
    m_view.showOptions();
}

void MainController::dropGraphBuffer() {
    m_graphBuffer.reset();
    m_view.graphBufferDropped();
}

void MainController::createGraphBuffer() {
    // The buffer keeps a reference to the clock, which must outlive it. An earlier buffer is
    // replaced and its data lost.
    Clock& clock = *m_app.ports.clock;
    m_graphBuffer = std::make_unique<GraphBuffer>([&clock] { return dayCount(clock.localTime()); });
}

void MainController::menuHistory() {
    DebugLog(m_app, "Click : History ");
    m_view.showHistory();
}

void MainController::startLogging() {
    // Before the run's first record can be written: what the logs hold of today so far.
    m_today.start(historyLogFolder(m_app.settings.SaveFolder), today());
    m_measurement.SwitchLogging(LoggingMode::Start);
}

DayNumber MainController::today() const {
    const LocalTime now = m_app.ports.clock->localTime();
    return dayNumber({now.year, now.month, now.day});
}

void MainController::rateLogRecorded(const std::string& record) {
    // Adds the record to the day's total that startLogging began from the log folder, so today's
    // figure in the status line grows during the run. The view is told only afterwards, when the
    // total already includes the record.
    m_today.add(record, m_measurement.cycle().LoggingStamp);
    m_view.rateLogChanged();
}

void MainController::menuVersion() {
    DebugLog(m_app, "Click : VersionInformation ");
    m_view.showVersionDialog();
}

void MainController::menuOperatingInfo() {
    AppendLogText(m_txtLog, "\r\n");
    AppendLogText(m_txtLog, EnvironmentReport(*m_app.ports.systemInfo, ReportLanguage::Japanese));
    AppendLogText(m_txtLog, "\r\n");
}

void MainController::menuPrtScr() {
    DebugLog(m_app, "Click : Print Screen ");
    // The user brings the window to be captured to the front meanwhile.
    WaitMs(*m_app.ports.clock, kPrintScreenWaitMs);
    if (m_app.Closing) {
        return;
    }
    // The shot is tried only when the folder is there, as && stops at the first false. The beep
    // and the return of the window follow either way.
    const bool taken = makeScreenshotFolder(m_app, "menuPrtScr") &&
                       SaveWindowImage(m_app,
                                       screenshotFolder(m_app.settings) + "PrtScr" +
                                           screenshotStamp(m_app.ports.clock->localTime()),
                                       m_app.settings.SaveFormat);
    CaptureBeep(*m_app.ports.sound, m_app.settings.BeepBeep);
    m_view.showWindow();
    // A shot that was not taken is not told as taken: its error line says why.
    if (taken) {
        AppendLogText(m_txtLog, "\r\nプリントスクリーン実行\r\n\r\n");
        DebugLog(m_app, "Print Screen ･･･ End ");
    }
}

void MainController::showPreview(int area, const Picture& picture) {
    // Kept as well as shown, because menuPatternSave writes these pictures later.
    m_previews[area] = picture;
    m_view.showPreview(area, picture);
}

void MainController::menuPatternSave() {
    DebugLog(m_app, "Click : Pattern Save ");
    for (int area = 0; area < kAreaCount; ++area) {
        if (m_previews[area].empty()) {
            // Ends at the first area without a picture; the areas before it are already written by
            // then, and the end line is not logged.
            return;
        }
        const Status saved = m_previews[area].saveBmp(patternFilePath(m_app, area));
        if (!saved) {
            ErrorTrap trap;
            trap.note(saved);
            trap.finish(m_app, "menuPatternSave");
            return;
        }
    }
    DebugLog(m_app, "Pattern Save ･･･ End ");
}

void MainController::setTestButtonsEnabled(bool enabled) {
    m_debugStrip.buttonsEnabled = enabled;
    m_view.debugStripChanged();
}

void MainController::cmdCapture() {
    DebugLog(m_app, "Click : Test Capture ");
    // Off during the wait, so that a second press cannot start another test meanwhile; they come
    // back on even when the program is closing.
    setTestButtonsEnabled(false);
    // The user brings the game to the front meanwhile.
    WaitMs(*m_app.ports.clock, kTestCaptureWaitMs);
    if (!m_app.Closing) {
        m_measurement.CaptureImage();
        m_view.showWindow();
    }
    setTestButtonsEnabled(true);
    DebugLog(m_app, "Single Capture ･･･ End ");
}

void MainController::cmdRecognize() {
    DebugLog(m_app, "Click : Test Recognize ");
    setTestButtonsEnabled(false);
    const double t0 = TickMs(*m_app.ports.clock);
    m_measurement.recognizeAgain();
    // Whole milliseconds, the rest cut off: 1234.7 gives 1.234秒 and 5 gives 0.005秒.
    const auto ms = static_cast<long long>(TickMs(*m_app.ports.clock) - t0);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%lld.%03lld秒", ms / 1000, ms % 1000);
    m_debugStrip.lblElapse = seconds;
    setTestButtonsEnabled(true);
    DebugLog(m_app, "Single Recognize(" + m_debugStrip.lblElapse + ") ･･･ End ");
}

void MainController::menuRandomOne(NumberInput& input) {
    DebugLog(m_app, "Click : RandomOne ");
    // Accepts 2 to 32000, starting at 10 in steps of 1; when no number comes back, nothing is
    // drawn or added to the log text.
    const std::optional<int> n = wholeInput(input.InputCheckBox(
        2, 32000, 10, 1, "乱数の上限値を入力してください", "らんだまーオンリーONE"));
    if (!n) {
        return;
    }
    const int r = RandomInteger(m_app.random, *n, 1);
    AppendLogText(m_txtLog, "\r\n  1 ～ " + std::to_string(*n) + " の範囲で、今回の乱数は " +
                                std::to_string(r) + " です\r\n\r\n");
}

void MainController::menuRandomSome(NumberInput& input) {
    DebugLog(m_app, "Click : RandomSome ");
    const std::optional<int> n = wholeInput(input.InputCheckBox(
        2, 128, 6, 1, "乱数の個数を入力してください", "らんだまーステキなサムシング"));
    if (!n) {
        return;
    }
    AppendLogText(m_txtLog, "\r\n" + RandomSequence(m_app.random, *n, 1, 10, 4) + "\r\n\r\n");
}

void MainController::menuEnd() {
    DebugLog(m_app, "Click : END ");
    closeProgram();
}

void MainController::displayLost() {
    DebugLog(m_app, "Display Connection Lost");
    // Set here too, so a later closeProgram returns at once. Unlike closeProgram, this shows no
    // summary, leaves the windows alone and does not call m_endProcess.
    m_app.Closing = true;
    m_captureTimer->setEnabled(false);
    m_watch.stop();
    m_overlay.stop();
    finishScreenshots(m_app);
    writeClosingLines(m_app);
}

void MainController::closeProgram() {
    if (m_app.Closing) {
        return;
    }
    DebugLog(m_app, "Closing Program ･･･ ");
    // Set before the rest, because closing the windows can lead back into activated, and a second
    // call must stop at the test above.
    m_app.Closing = true;
    m_captureTimer->setEnabled(false);
    m_watch.stop();
    m_overlay.stop();
    m_measurement.DisplayResult(DisplayMode::Summary);
    m_graphBuffer.reset();
    AppendLogText(m_txtLog, kClosingNotice);
    m_gestureWindow.unload();
    m_view.closeWindows();
    finishScreenshots(m_app);
    finalUnload(m_app);
    // Last of all, after the screenshots and the final unload, as nothing can be counted on to run
    // once the process is told to end.
    m_endProcess();
}

}  // namespace mv
