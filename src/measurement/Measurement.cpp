/*
 * Polls for the game's window, reads level, experience and money from it, and turns the
 * differences between readings into rates for the log, the panel, the graph and the rate log. A
 * due timer tick runs captureCycle, which fills m_state and hands over to MeasureProcedure; that
 * compares each Current value with its Previous one. A Previous time of 0 means there is no base
 * yet, so the next good measurement becomes the first. An empty LoggingStamp means no logging run
 * is on. MoneyRead is spent once it has been evaluated or shown, which is what makes the next
 * cycle read money again, so the order of steps around it matters.
 */
#include "measurement/Measurement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "run/App.h"
#include "run/CaptureBeep.h"
#include "app/DebugLog.h"
#include "app/FormatValue.h"
#include "run/LogBox.h"
#include "run/Popup.h"
#include "app/Random.h"
#include "app/Wait.h"
#include "capture/Capture.h"
#include "capture/ConvertArea.h"
#include "graph/GraphBuffer.h"
#include "measurement/CaptionValue.h"
#include "measurement/ElapsedText.h"
#include "app/DateTime.h"
#include "measurement/LogLines.h"
#include "measurement/RateLog.h"
#include "platform/Clock.h"
#include "capture/RecognizeArea.h"
#include "tools/ExecuteFile.h"

namespace mv {

namespace {

constexpr int kRetrySeconds = 15;
constexpr int kCompanionWaitMs = 500;
constexpr int kMoneyRetryWaitMs = 1000;
// About two hours of 15-second retries behind another window.
constexpr int kBackgroundSampleCount = 480;
constexpr int kPopupFontSize = 14;
const Fixed kHundred = Fixed::fromInt(100);

// The millisecond counter runs round in 2^32 ms, about 49.7 days.
constexpr std::int64_t kCounterWrapSeconds = 4294967;

const Error kOverflow{6, "Overflow"};
const Error kTypeMismatch{13, "Type mismatch"};

std::string caption(Fixed value) {
    return value.toString();
}

// Gives -1, the same as a failed reading, for a number above the int range. The check comes before
// the cast because such a value would not fit.
int levelOf(const std::string& digits) {
    const Fixed value = readingOf(digits);
    return value > Fixed::fromInt(std::numeric_limits<int>::max())
               ? -1
               : static_cast<int>(value.raw() / Fixed::kScale);
}

// Seconds between two readings of the counter, also when it went round between them.
std::int64_t secondsBetween(std::int64_t current, std::int64_t previous) {
    // From 4294960 to 3 the difference is -4294957, and adding the wrap gives 10 seconds. One wrap
    // is made good, not several.
    const std::int64_t elapsed = current - previous;
    return elapsed < 0 ? elapsed + kCounterWrapSeconds : elapsed;
}

}  // namespace

Measurement::Measurement(App& app, LogBox& txtLog, MeasurementHost& host)
    : m_app(app), m_txtLog(txtLog), m_host(host) {}

// Keeps a plain pointer, so the timer must outlive its use here. Until this is called,
// setTimerEnabled does nothing.
void Measurement::attachCaptureTimer(Timer& timCaptureInterval) {
    m_timer = &timCaptureInterval;
    m_timer->setInterval(kCaptureTimerMs);
}

// ---- the logging switch -------------------------------------------------------------------

void Measurement::SwitchLogging(LoggingMode mode) {
    Settings& s = m_app.settings;
    if (mode == LoggingMode::Start) {
        m_host.setLoggingMenus(false, true, "ロギング");
        auto pointer = [this](bool busy) { m_host.setBusyPointer(busy); };
        if (s.StartUp[0]) {
            ExecuteFile(m_app, s.StartUpPath[0], kCompanionWaitMs, pointer);
        }
        // StartUpDelay separates the two programs, so it is waited out only when the first one is
        // started as well.
        if (s.StartUp[1]) {
            if (s.StartUp[0]) {
                WaitMs(*m_app.ports.clock, static_cast<long long>(s.StartUpDelay) * 1000);
            }
            // The user closed the program during the delay: nothing more is started.
            if (m_app.Closing) {
                return;
            }
            ExecuteFile(m_app, s.StartUpPath[1], kCompanionWaitMs, pointer);
        }
        setTimerEnabled(true);
        m_cycle.NextCaptureTime = nowSeconds() + kRetrySeconds;
        // Set before the wait below: a due tick that finds the stamp empty switches the timer off.
        // The same stamp also selects the rate log file of this run.
        m_cycle.LoggingStamp = loggingStampText(m_app.ports.clock->localTime());
        appendLog(kLogHeaderLine);
        // Timer ticks run inside this wait: the first capture comes at the second tick.
        WaitMs(*m_app.ports.clock, static_cast<long long>(s.StartDelay) * 1000);
    } else if (mode == LoggingMode::Stop) {
        HidePopupMessage(m_app);
        m_host.setLoggingMenus(true, false, "開始");
        setTimerEnabled(false);
        m_cycle.LoggingStamp.clear();
        // The money base stays: after a restart the first money gain counts from the last
        // money reading of this run.
        m_state.Exp.Previous = Fixed();
        // A base time of 0 makes the next good measurement a first one, and a base level of 0
        // keeps it from being taken for a character change.
        m_state.MeasureTime.Previous = 0;
        m_state.Lv.Previous = 0;
    }
}

// ---- the poll and the capture -------------------------------------------------------------

void Measurement::captureIntervalTick() {
    ErrorTrap trap;
    trap.guard([this] {
        m_host.repaintResultFrame();
        if (m_cycle.NextCaptureTime > nowSeconds()) {
            return;
        }
        // Logging was stopped or never started, so the timer has nothing to do and turns itself
        // off.
        if (m_cycle.LoggingStamp.empty()) {
            setTimerEnabled(false);
            return;
        }
        m_cycle.CaptureBusy = true;
        captureCycle();
        m_cycle.CaptureBusy = false;
    });
    if (trap.tripped()) {
        // An error can leave the cycle part way with the flag still set, so it is cleared here as
        // well.
        m_cycle.CaptureBusy = false;
        trap.finish(m_app, "timCaptureInterval");
    }
}

// Runs one cycle at once, whatever the due time and also without a logging run. In that case
// writeRateLog returns early and no record is kept.
void Measurement::CaptureImage() {
    ErrorTrap trap;
    trap.guard([this] { captureCycle(); });
    if (trap.tripped()) {
        m_cycle.CaptureBusy = false;
        trap.finish(m_app, "CaptureImage");
    }
}

void Measurement::captureCycle() {
    const Settings& s = m_app.settings;
    if (m_app.Closing) {
        return;
    }
    // Moved on before anything below can wait, because timer ticks also run inside WaitMs and must
    // not find this capture still due. An interval of 5 sets it 300 seconds ahead; the background
    // and failure paths shorten that to 15 seconds.
    m_cycle.NextCaptureTime = nowSeconds() + static_cast<std::int64_t>(s.CaptureInterval) * 60;

    const WindowHandle window = findTargetWindow(m_app);
    if (!window) {
        // A popup already on screen is not shown again. The first cycle that finds the window
        // takes it down, and until then the search repeats at the full capture interval.
        if (!m_app.PopupShown) {
            ShowPopupMessage(m_app, s.TargetWindowName + "が起動していません", "エラー",
                             kPopupFontSize);
        }
        if (m_cycle.LoggingStamp.empty() && m_app.DebugMode) {
            DebugLog(m_app, "Lost " + s.TargetWindowName + " Then Capture Stop ");
        }
        return;
    }
    if (m_app.PopupShown) {
        HidePopupMessage(m_app);
    }
    // A window behind others is not read; the cycle tries again in 15 seconds instead of waiting
    // for the whole interval.
    if (!isForegroundWindow(m_app, window)) {
        m_cycle.NextCaptureTime = nowSeconds() + kRetrySeconds;
        if (s.Graph) {
            m_cycle.BackgroundCount += 1;
            // True at the 481st background cycle since the window was last in front. One zero
            // sample goes to the graph and the count starts over.
            if (m_cycle.BackgroundCount > kBackgroundSampleCount) {
                m_cycle.BackgroundCount = 0;
                zeroGraphSample();
                m_host.refreshGraph(MeasurementHost::GraphRefresh::Keep);
            }
        }
        return;
    }
    m_cycle.BackgroundCount = 0;
    m_cycle.CaptureBusy = true;
    if (m_app.DebugMode) {
        preview(window, 0);
        preview(window, 1);
    }
    // Both areas are copied before either is read: a Lag wait while the level is read must
    // not let the experience shown later stand beside it.
    convert(window, 0);
    convert(window, 1);
    m_state.LvRead = levelOf(RecognizeArea(m_app, 0));
    m_state.ExpRead = readingOf(RecognizeArea(m_app, 1));
    // Cleared before the money steps so that their waits do not count as busy; captureMoney sets
    // the flag again for its own work.
    m_cycle.CaptureBusy = false;

    // Money is read only when no earlier reading is still unspent and the other two readings
    // succeeded. A failed attempt gets one more try a second later, and if that fails too, the
    // measurement goes on without money.
    if (m_state.MoneyRead < Fixed() && s.MoneyScan && m_state.ExpRead >= Fixed() &&
        m_state.LvRead >= 0) {
        CaptureBeep(*m_app.ports.sound, s.BeepBeep);
        WaitMs(*m_app.ports.clock, s.MoneyWait);
        captureMoney(window);
        if (m_state.MoneyRead < Fixed()) {
            WaitMs(*m_app.ports.clock, kMoneyRetryWaitMs);
            captureMoney(window);
        }
    }
    MeasureProcedure();
}

// Reads all three areas again from their last conversions, without a new conversion or an
// evaluation. LastMoney is left as it was.
void Measurement::recognizeAgain() {
    m_cycle.CaptureBusy = true;
    m_state.LvRead = levelOf(RecognizeArea(m_app, 0));
    m_state.ExpRead = readingOf(RecognizeArea(m_app, 1));
    m_state.MoneyRead = readingOf(RecognizeArea(m_app, 2));
    m_cycle.CaptureBusy = false;
}

void Measurement::captureMoney(WindowHandle window) {
    m_cycle.CaptureBusy = true;
    if (m_app.DebugMode) {
        preview(window, 2);
    }
    convert(window, 2);
    m_state.MoneyRead = readingOf(RecognizeArea(m_app, 2));
    // LastMoney changes only on success, so it still holds the latest good amount after MoneyRead
    // has been spent. The panel's first display and the summary rely on that.
    if (m_state.MoneyRead >= Fixed()) {
        m_state.LastMoney = m_state.MoneyRead;
    }
    m_cycle.CaptureBusy = false;
}

void Measurement::convert(WindowHandle window, int area) {
    ConvertSettingsArea(m_app, window, area);
}

// Only shows a picture of the area; the readings come from what convert() prepared.
void Measurement::preview(WindowHandle window, int area) {
    m_host.showPreview(area, CaptureClientArea(m_app, window, m_app.settings.CaptureArea[area]));
}

// ---- the evaluation -----------------------------------------------------------------------

void Measurement::MeasureProcedure() {
    const Settings& s = m_app.settings;
    MeasurementState& m = m_state;
    const std::string stamp = lineStamp();

    debugMark(1);
    if (m.ExpRead < Fixed() || m.LvRead < 0) {
        measureFailure(stamp);
        return;
    }
    debugMark(3);
    // Whole seconds of the millisecond counter, not of the local time. secondsBetween corrects the
    // wrap of this counter, so all measurement times must come from it.
    m.MeasureTime.Current =
        static_cast<std::int64_t>(std::nearbyint(TickMs(*m_app.ports.clock) / 1000.0));
    m.Exp.Current = m.ExpRead / kHundred;
    m.Lv.Current = m.LvRead;
    // Without a reading Money.Current keeps its old value and usually equals Previous. That is why
    // the comparisons below also ask whether money was read.
    if (m.MoneyRead > kNotRead) {
        m.MoneyTime.Current = m.MeasureTime.Current;
        m.Money.Current = m.MoneyRead;
    }

    debugMark(4);
    m.Lv.Delta = m.Lv.Current - m.Lv.Previous;
    // From level 50, 53 is still accepted, while 54 or 49 counts as another character. A previous
    // level of 0 means there is nothing to compare with.
    if ((m.Lv.Delta < 0 || m.Lv.Delta > 3) && m.Lv.Previous != 0) {
        // This clears the base times, so the same measurement goes on into the first-measurement
        // branch below and becomes the new base.
        characterChange();
    }

    debugMark(5);
    // The first money reading may come later than the first experience reading. It becomes its own
    // base, so its whole amount is not counted as a gain.
    if (m.MoneyRead > kNotRead && m.MoneyTime.Previous == 0) {
        m.MoneyTime.Previous = m.MoneyTime.Current;
        m.Money.Previous = m.Money.Current;
    }
    if (m.MeasureTime.Previous == 0) {
        m.Exp.Previous = m.Exp.Current;
        m.MeasureTime.Previous = m.MeasureTime.Current;
        m.Lv.Previous = m.Lv.Current;
        m_host.watchTakeBase();
        m_recent.restart();
        // Built before DisplayResult, because displayFirst spends MoneyRead when money reading is
        // on and the line would then show money as unread.
        const std::string first = firstLine(stamp, m);
        writeRateLog("", RateLogMode::Header);
        appendLog(first);
        DisplayResult(DisplayMode::First);
        DebugLog(m_app, "Fast ImageRecognition ");
        return;
    }

    debugMark(6);
    const bool sameExp = m.Exp.Current == m.Exp.Previous;
    const bool sameMoney = m.Money.Current == m.Money.Previous;
    const bool moneyRead = m.MoneyRead > kNotRead;
    if (sameExp && sameMoney && moneyRead) {
        m.MoneyTime.Previous = m.MoneyTime.Current;
        m.MeasureTime.Previous = m.MeasureTime.Current;
        // Nothing is displayed on this path, so the reading is spent here; otherwise captureCycle
        // would not read money next time.
        m.MoneyRead = kNotRead;
        idleGraphSample();
        return;
    }
    // Only the quantity that stood still has its base time moved. If experience grew and money did
    // not, the money interval becomes 0; in the opposite case the experience interval does.
    // Example: base at 1000 s, no change at 1300 s, a gain at 1600 s: the rate is worked out over
    // 300 seconds, not 600.
    if (sameMoney && moneyRead) {
        m.MoneyTime.Previous = m.MoneyTime.Current;
    } else if (sameExp && m.MoneyRead < Fixed()) {
        // An idle interval: moving the base time drops it from the next rate.
        m.MeasureTime.Previous = m.MeasureTime.Current;
        idleGraphSample();
        return;
    } else if (sameExp && moneyRead) {
        m.MeasureTime.Previous = m.MeasureTime.Current;
    }

    debugMark(7);
    m.Exp.Delta = m.Exp.Current - m.Exp.Previous;
    // Must come before Previous is overwritten below, or the interval would be 0.
    m.MeasureTime.Elapsed = secondsBetween(m.MeasureTime.Current, m.MeasureTime.Previous);
    m.Exp.Previous = m.Exp.Current;
    m.MeasureTime.Previous = m.MeasureTime.Current;
    m.Lv.Previous = m.Lv.Current;
    if (m.MoneyRead > kNotRead) {
        m.Money.Delta = m.Money.Current - m.Money.Previous;
        m.MoneyTime.Elapsed = secondsBetween(m.MoneyTime.Current, m.MoneyTime.Previous);
        m.Money.Previous = m.Money.Current;
        m.MoneyTime.Previous = m.MoneyTime.Current;
    } else {
        // MoneyTime.Elapsed is not set here. measurementLine put it back to 0 when it showed the
        // last money rate, and that 0 marks money as unread further down.
        m.Money.Delta = Fixed();
    }
    // Before the panel shows it, and before building the line takes the money interval back.
    m_recent.add({m.MeasureTime.Current, m.Exp.Delta, m.MeasureTime.Elapsed, m.Money.Delta,
                  moneyRead ? m.MoneyTime.Elapsed : 0, m.Lv.Delta > 0});
    // Spends MoneyRead when money reading is on, so the steps below judge money by
    // MoneyTime.Elapsed instead.
    DisplayResult(DisplayMode::Update);

    debugMark(8);
    // Whole 6-second steps, so 100 s is 1.6 minutes.
    m.ElapsedMinutes = Fixed::fromInt(m.MeasureTime.Elapsed / 6) / Fixed::fromInt(10);
    // Percent per hour: 1.5 % in 300 seconds is 1.5 * 3600 / 300 = 18 %. An interval of 0 gives a
    // rate of 0 and avoids the division.
    m.ExpRate = m.MeasureTime.Elapsed == 0
                    ? Fixed()
                    : m.Exp.Delta * Fixed::fromInt(3600) / Fixed::fromInt(m.MeasureTime.Elapsed);
    // Uses money's own interval, which starts at the last money reading and can therefore span
    // several experience measurements.
    m.MoneyRate = m.MoneyTime.Elapsed == 0
                      ? Fixed()
                      : m.Money.Delta * Fixed::fromRaw(36000) / Fixed::fromInt(m.MoneyTime.Elapsed);

    debugMark(9);
    if (s.Graph) {
        // An interval of 0 is passed to the graph as "not read", so it can be told apart from a
        // real rate of 0.
        const bool noMoney = m.MoneyTime.Elapsed == 0 && s.MoneyScan;
        addGraphSample(m.ExpRate, noMoney ? kNotRead : m.MoneyRate);
        m_host.refreshGraph(MeasurementHost::GraphRefresh::NewestAtScaleOne);
    }

    debugMark(10);
    appendLog(measurementLine(stamp, m, s.MoneyScan));

    debugMark(11);
    const std::string record = rateLogRecord(stamp, m, s.SaveCsv);
    writeRateLog(record, RateLogMode::Record);
    // The host gets the record whether or not it could be written to the file.
    m_host.rateLogRecorded(record);
    debugMark(12);
}

// Reckoned from the time of the last good measurement, not from the present moment.
RecentFigures Measurement::recentFigures() const {
    return m_recent.figures(m_state.MeasureTime.Current, m_app.extended.StatusWindowMinutes,
                            m_state.Exp.Current);
}

// Leaves all Previous values alone, so the next good measurement covers the time of the failed
// ones too. It comes after 15 seconds instead of the full interval.
void Measurement::measureFailure(const std::string& stamp) {
    debugMark(2);
    const std::string line = failureLine(stamp, m_state);
    appendLog(line);
    m_cycle.NextCaptureTime = nowSeconds() + kRetrySeconds;
    DebugLog(m_app, "ImageRecognition misstep :" + line);
}

void Measurement::characterChange() {
    MeasurementState& m = m_state;
    appendLog(kCharacterChangeLine);
    // The summary has to come before DisplayMode::First, which overwrites the start and end
    // captions it is built from.
    DisplayResult(DisplayMode::Summary);
    appendLog(kLogHeaderLine);
    m.Exp.Previous = Fixed();
    m.MeasureTime.Previous = 0;
    m.Lv.Previous = 0;
    m.Money.Previous = Fixed();
    m.MoneyTime.Previous = 0;
    // Money was not read this time, so Current still belongs to the earlier character. With
    // Current and Previous both 0 it cannot show up as a gain.
    if (m.MoneyRead < Fixed()) {
        m.Money.Current = Fixed();
        m.MoneyTime.Current = 0;
    }
    m_host.watchDropBase();
    DisplayResult(DisplayMode::First);
    DebugLog(m_app, "Detect Character Change ");
    SeedRandom(m_app.random, *m_app.ports.clock);
    if (m_app.settings.Graph) {
        // Once every sample of the buffer is a zero, more zero samples change nothing: a
        // hand-edited GraphAveNum of billions must not hold the program for hours.
        const GraphBuffer* buffer = m_host.graphBuffer();
        // A GraphAveNum of 5 gives 4 zero samples and 1 gives none. Without a buffer the limit is
        // 0 and the loop does not run.
        const long long zeros = std::min(static_cast<long long>(m_app.settings.GraphAveNum) - 1,
                                         buffer ? buffer->BufferSize() : 0LL);
        for (long long i = 0; i < zeros; ++i) {
            zeroGraphSample();
        }
        m_host.refreshGraph(MeasurementHost::GraphRefresh::NewestAtScaleOne);
    }
}

// ---- the result panel ---------------------------------------------------------------------

void Measurement::DisplayResult(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Clear:
            displayClear();
            break;
        case DisplayMode::First:
            displayFirst();
            break;
        case DisplayMode::Summary:
            displaySummary();
            break;
        case DisplayMode::Update:
            displayUpdate();
            break;
    }
}

void Measurement::displayClear() {
    ResultPanel& p = m_panel;
    // Empties every caption. An empty StartTime is also how displayUpdate sees that no first
    // measurement has been shown.
    p = ResultPanel();
    for (int i = 0; i < kAreaCount; ++i) {
        if (m_app.lblCapture) {
            m_app.lblCapture->set(i, "");
        }
    }
    m_state.StartMoney = kNotRead;
    m_state.LastMoney = kNotRead;
    m_state.MoneyRead = kNotRead;
    m_host.repaintResultFrame();
    DebugLog(m_app, "Measure Data Display Initialize ");
}

void Measurement::displayFirst() {
    ResultPanel& p = m_panel;
    MeasurementState& m = m_state;
    p.StartTime = NowText(*m_app.ports.clock);
    p.StartLv = std::to_string(m.LvRead);
    p.StartExp = percentText(m.ExpRead / kHundred);
    p.EndTime = p.StartTime;
    p.EndLv = p.StartLv;
    p.EndExp = p.StartExp;
    p.ElapseTime.clear();
    p.ElapseLv = "0";
    p.ElapseExp = percentText(Fixed());
    // Starts from LastMoney rather than MoneyRead, so an amount read earlier still serves. With
    // none, the dashes stay until displayUpdate gets a good reading and makes it the start.
    if (m_app.settings.MoneyScan) {
        if (m.LastMoney >= Fixed()) {
            m.StartMoney = m.LastMoney;
            p.StartMoney = caption(m.LastMoney);
            p.EndMoney = p.StartMoney;
            p.ElapseMoney = "0";
        } else {
            p.StartMoney = "------";
            p.EndMoney.clear();
            p.ElapseMoney.clear();
        }
        m.MoneyRead = kNotRead;
    } else {
        p.StartMoney.clear();
        p.EndMoney.clear();
        p.ElapseMoney.clear();
    }
    m_host.repaintResultFrame();
    DebugLog(m_app, "1st Measure Data Display ");
}

void Measurement::displayUpdate() {
    ResultPanel& p = m_panel;
    MeasurementState& m = m_state;
    if (p.StartTime.empty()) {
        DebugLog(m_app, "1st Measure Display Process Neglect ");
        displayFirst();
        return;
    }
    if (m_app.DebugMode) {
        DebugLog(m_app, "Useally Measure Data Display ");
    }
    // Collects errors without leaving the function: a difference that cannot be worked out keeps
    // its old caption, the rest of the panel is still updated, and finish() reports at the end.
    ErrorTrap trap;
    p.EndTime = NowText(*m_app.ports.clock);
    if (auto elapsed = ElapsedText(p.EndTime, p.StartTime)) {
        p.ElapseTime = *elapsed;
    } else {
        trap.note(kTypeMismatch);
    }
    if (m.ExpRead >= Fixed() && m.LvRead >= 0) {
        p.EndLv = std::to_string(m.LvRead);
        p.EndExp = percentText(m.ExpRead / kHundred);
        // The start values exist only as captions, so the differences are worked out from the
        // shown text, with experience already rounded to two decimals.
        const auto endLv = captionValue(p.EndLv);
        const auto startLv = captionValue(p.StartLv);
        if (endLv && startLv) {
            p.ElapseLv = caption(*endLv - *startLv);
        } else {
            trap.note(kOverflow);
        }
        const auto levels = captionValue(p.ElapseLv);
        const auto endExp = captionValue(p.EndExp);
        const auto startExp = captionValue(p.StartExp);
        if (levels && endExp && startExp) {
            // Each whole level gained counts as 100 %.
            Fixed x = *levels * kHundred + *endExp - *startExp;
            // Level 50 at 80.00 % to level 52 at 10.50 % gives 200 + 10.50 - 80 = 130.50, which is
            // rounded to 130 and shown as 30.00 ％. Exactly 100 stays as it is.
            if (x > kHundred) {
                // Rounded to a whole number, halves to even, then the level's part of it.
                x = Fixed::fromInt(x.roundHalfEven() % 100);
            }
            p.ElapseExp = percentText(x);
        } else {
            trap.note(kOverflow);
        }
    }
    if (m.MoneyRead >= Fixed() && m_app.settings.MoneyScan) {
        // No start amount yet, so this reading becomes both start and end and the gain is 0.
        if (m.StartMoney < Fixed()) {
            m.StartMoney = m.MoneyRead;
            p.StartMoney = caption(m.MoneyRead);
            p.ElapseMoney = "0";
            p.EndMoney = caption(m.MoneyRead);
        } else {
            p.EndMoney = caption(m.MoneyRead);
            const auto endMoney = captionValue(p.EndMoney);
            const auto startMoney = captionValue(p.StartMoney);
            if (endMoney && startMoney) {
                p.ElapseMoney = caption(*endMoney - *startMoney);
            } else {
                trap.note(kOverflow);
            }
        }
        m.MoneyRead = kNotRead;
    }
    m_host.repaintResultFrame();
    if (m_app.DebugMode) {
        DebugLog(m_app, "Useally Measure Data Display Complete ");
    }
    trap.finish(m_app, "DisplayResult");
}

void Measurement::displaySummary() {
    // Without a logging run there is nothing to sum up in the log; only the frame is repainted.
    if (m_cycle.LoggingStamp.empty()) {
        m_host.repaintResultFrame();
        return;
    }
    ResultPanel& p = m_panel;
    p.EndMoney = caption(m_state.LastMoney);
    // A caption without digits, or with a number that does not fit, counts as 0 so that the block
    // can still be written.
    auto number = [](const std::string& text) { return captionValue(text).value_or(Fixed()); };
    std::string block =
        " 経過: " + p.StartTime + "  ～  " + p.EndTime + "  ＝  " + p.ElapseTime + "\r\n";
    block += "    開始  Lv:" + FormatValue(number(p.StartLv), 5, 1, 0) +
             "   Exp:" + FormatValue(p.StartExp, 11, 1, 0) +
             "   両:" + FormatValue(number(p.StartMoney), 17, 1, 0) + "\r\n";
    if (number(p.EndLv) >= Fixed() || number(p.EndExp) >= Fixed()) {
        block += "    終了  Lv:" + FormatValue(number(p.EndLv), 5, 1, 0) +
                 "   Exp:" + FormatValue(p.EndExp, 11, 1, 0) +
                 "   両:" + FormatValue(number(p.EndMoney), 17, 1, 0) + "\r\n";
        block += "    増加  Lv:" + FormatValue(number(p.ElapseLv), 5, 1, 0) +
                 "   Exp:" + FormatValue(p.ElapseExp, 11, 1, 0) +
                 "   両:" + FormatValue(number(p.ElapseMoney), 17, 1, 0) + "\r\n";
    }
    AppendLogText(m_txtLog, block + "\r\n\r\n");
    DebugLog(m_app, "Measure Result Data Display Complete ");
    m_host.repaintResultFrame();
}

// ---- small helpers ------------------------------------------------------------------------

void Measurement::writeRateLog(const std::string& text, RateLogMode mode) {
    // A record that cannot be written waits in memory, in order, and goes to the file ahead of
    // the next one that can be. The user hears of it once when the writes start failing and
    // once when they work again.
    if (m_cycle.LoggingStamp.empty()) {
        return;
    }
    const std::string path = rateLogPath(m_app.settings, m_cycle.LoggingStamp);
    Status written;
    if (mode == RateLogMode::Header) {
        written = RateLog(m_app.settings, m_cycle.LoggingStamp, text, mode);
    } else {
        // Counted before the new record joins the queue, so the message below reports only records
        // that had been left waiting.
        const std::size_t waited = m_waitingRecords.size();
        // Each record carries its own path and time, so one still waiting does not depend on the
        // current stamp. Dropped records are logged once, until the waiting ones have been
        // written.
        if (m_waitingRecords.add({path, text, nowSeconds()}) > 0 && !m_recordsDropped) {
            m_recordsDropped = true;
            DebugLog(m_app, errorTrapText("RateLog", Error{kRecordsDroppedError,
                                                           "Records waiting over a day dropped"}));
        }
        written = m_waitingRecords.write();
        if (written.ok() && waited > 0) {
            DebugLog(m_app, "RateLog : " + std::to_string(waited) + " Waiting Records Written ");
            m_recordsDropped = false;
        }
    }
    ErrorTrap trap;
    trap.note(written);
    trap.finish(m_app, "RateLog");
    // True only when the state changes: a success while failing, or a failure while not failing.
    // Repeated failures therefore add no further log line or popup here.
    if (bool(written) == m_rateLogFailing) {
        m_rateLogFailing = !written;
        if (m_rateLogFailing) {
            appendLog(std::string(kRateLogUnwritable) + " : " + path);
            ShowPopupMessage(m_app, std::string(kRateLogUnwritable) + "\r\n" + path, "エラー",
                             kPopupFontSize);
        } else {
            appendLog(std::string(kRateLogRecovered) + " : " + path);
        }
    }
}

void Measurement::addGraphSample(Fixed rateE, Fixed rateM) {
    if (!m_app.settings.Graph) {
        return;
    }
    // The host may have no buffer; the sample is then dropped.
    if (GraphBuffer* buffer = m_host.graphBuffer()) {
        buffer->AddGraphData(rateE, rateM, m_app.settings.GraphAveNum,
                             m_app.settings.GraphTimeScale);
    }
}

void Measurement::idleGraphSample() {
    if (m_app.settings.Graph) {
        zeroGraphSample();
        m_host.refreshGraph(MeasurementHost::GraphRefresh::Newest);
    }
}

void Measurement::appendLog(const std::string& line) {
    AppendLogText(m_txtLog, line + "\r\n");
}

void Measurement::debugMark(int n) {
    if (m_app.DebugMode) {
        DebugLog(m_app, "Procedure of Mirvalto " + std::to_string(n) + " ");
    }
}

std::string Measurement::lineStamp() {
    return lineStampText(m_app.ports.clock->localTime());
}

void Measurement::setTimerEnabled(bool on) {
    if (m_timer) {
        m_timer->setEnabled(on);
    }
}

// Due times follow the local clock while rates use the millisecond counter, so setting the clock
// shifts the next capture but not the measured intervals.
std::int64_t Measurement::nowSeconds() {
    return localSeconds(m_app.ports.clock->localTime());
}

}  // namespace mv
