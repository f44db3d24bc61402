#pragma once

#include <string>

#include "app/Fixed.h"
#include "measurement/MeasurementHost.h"
#include "measurement/MeasurementState.h"
#include "measurement/RecentRates.h"
#include "measurement/ResultPanel.h"
#include "measurement/WaitingRecords.h"
#include "platform/WindowSystem.h"

namespace mv {

struct App;
class LogBox;
class Timer;
enum class RateLogMode;

// SwitchLogging's modes, with the program's numbers.
enum class LoggingMode { Start = 4096, Stop = 8192 };
// DisplayResult's modes, with the program's numbers.
enum class DisplayMode { Update = 0, Clear = 1, First = 512, Summary = 1024 };

// The measurement: the logging switch, the capture that the 10-second poll starts when one is
// due, the evaluation of each reading into gains and rates, the result panel, the lines of the
// log box and the rate log. The main window owns the timer, the log box and the host; this
// object owns the measurement state and the panel. Nothing here throws past its public
// operations: an error that escapes a cycle is logged as one error-trap line and the next
// tick measures as usual.
class Measurement {
  public:
    static constexpr int kCaptureTimerMs = 10000;

    Measurement(App& app, LogBox& txtLog, MeasurementHost& host);

    // The main window's timCaptureInterval, whose tick calls captureIntervalTick(). Its
    // interval is set here; it is enabled only while logging runs. Until a timer is attached
    // nothing polls, and captures come only from direct calls of CaptureImage().
    void attachCaptureTimer(Timer& timCaptureInterval);

    void SwitchLogging(LoggingMode mode);
    // The poll: captures when NextCaptureTime has come.
    void captureIntervalTick();
    // One capture and evaluation, also for the test button and the gestures.
    void CaptureImage();
    // The test reading: the three areas read again from their last conversions, nothing
    // captured. The readings overwrite the state's: a money value read here is one not yet
    // shown, so the next capture does not ask for money; a failed one asks for it.
    void recognizeAgain();
    void DisplayResult(DisplayMode mode);

    const MeasurementState& state() const { return m_state; }
    MeasurementState& state() { return m_state; }
    const CycleControl& cycle() const { return m_cycle; }
    const ResultPanel& panel() const { return m_panel; }
    ResultPanel& panel() { return m_panel; }
    bool logging() const { return !m_cycle.LoggingStamp.empty(); }
    // The rates of the recent window as of the last reading, and the time to the next level.
    RecentFigures recentFigures() const;

  private:
    void captureCycle();
    void MeasureProcedure();
    void measureFailure(const std::string& stamp);
    void characterChange();
    void captureMoney(WindowHandle window);
    // ConvertArea with the area's own rectangle, threshold and mask.
    void convert(WindowHandle window, int area);
    void preview(WindowHandle window, int area);

    void displayClear();
    void displayFirst();
    void displayUpdate();
    void displaySummary();

    void writeRateLog(const std::string& text, RateLogMode mode);
    void addGraphSample(Fixed rateE, Fixed rateM);
    void zeroGraphSample() { addGraphSample(Fixed(), Fixed()); }
    // An interval without a line: the graph still moves on, shown from its newest sample.
    void idleGraphSample();
    void appendLog(const std::string& line);
    void debugMark(int n);
    std::string lineStamp();
    std::int64_t nowSeconds();
    void setTimerEnabled(bool on);

    App& m_app;
    LogBox& m_txtLog;
    MeasurementHost& m_host;
    Timer* m_timer = nullptr;
    MeasurementState m_state;
    CycleControl m_cycle;
    ResultPanel m_panel;
    RecentRates m_recent;
    bool m_rateLogFailing = false;    // the last rate log write failed, and the user was told
    WaitingRecords m_waitingRecords;  // the records not written yet
    bool m_recordsDropped = false;    // some were dropped since the last were written
};

}  // namespace mv
