#include "watch/LevelUpWatch.h"

#include <string>

#include "run/App.h"
#include "run/CaptureBeep.h"
#include "run/CopyShield.h"
#include "app/DateTime.h"
#include "app/DebugLog.h"
#include "run/LogBox.h"
#include "app/Wait.h"
#include "capture/Capture.h"
#include "capture/ConvertArea.h"
#include "measurement/Measurement.h"
#include "platform/Clock.h"
#include "capture/RecognizeArea.h"
#include "screenshot/SaveWindowImage.h"

namespace mv {

namespace {

constexpr int kExpArea = 1;
const Fixed kHundred = Fixed::fromInt(100);

}  // namespace

LevelUpWatch::LevelUpWatch(App& app, Measurement& measurement, LogBox& txtLog)
    : m_app(app),
      m_measurement(measurement),
      m_txtLog(txtLog),
      m_timer(app.ports.clock->createTimer([this] { tick(); })) {}

LevelUpWatch::~LevelUpWatch() = default;

void LevelUpWatch::applySettings() {
    m_timer->setInterval(m_app.settings.DoHLInterval);
    m_timer->setEnabled(m_app.settings.DoHLCheckExec);
}

void LevelUpWatch::stop() {
    m_timer->setEnabled(false);
}

void LevelUpWatch::tick() {
    if (!m_measurement.logging() || m_measurement.cycle().CaptureBusy) {
        return;
    }
    ErrorTrap trap;
    trap.guard([this] { DoHLCheck(); });
    trap.finish(m_app, "timDoHLInterval");
}

void LevelUpWatch::DoHLCheck() {
    if (m_app.Closing) {
        return;
    }
    const WindowHandle window = findTargetWindow(m_app);
    if (!isForegroundWindow(m_app, window)) {
        return;
    }
    const Settings& s = m_app.settings;
    ConvertArea(m_app, window, s.CaptureArea[kExpArea], kExpArea, s.BinarizeThreshold[kExpArea],
                s.BinarizeMask[kExpArea]);
    DoHLRead = readingOf(RecognizeArea(m_app, kExpArea));
    DoHLPrintScreen();
}

void LevelUpWatch::DoHLPrintScreen() {
    if (DoHLRead < Fixed()) {
        return;
    }
    DoHLExp.Current = DoHLRead / kHundred;
    if (DoHLExp.Current == DoHLExp.Previous) {
        return;
    }
    DoHLExp.Delta = DoHLExp.Current - DoHLExp.Previous;
    DoHLExp.Previous = DoHLExp.Current;
    if (DoHLExp.Delta > Fixed()) {
        DoHLExp.LastGain = DoHLExp.Delta;
        return;
    }
    // The percentage fell. LastGain stays: every later fall fires again until a reset.
    if (DoHLExp.LastGain == Fixed()) {
        return;
    }
    shootSeries();
}

void LevelUpWatch::shootSeries() {
    Clock& clock = *m_app.ports.clock;
    CaptureBeep(*m_app.ports.sound, m_app.settings.BeepBeep);
    bool taken = false;
    if (makeScreenshotFolder(m_app, "DoHLPrintScreen")) {
        // All four carry the stamp of the first.
        const std::string base =
            screenshotFolder(m_app.settings) + "LvUP" + screenshotStamp(clock.localTime());
        // A shot not taken (an unknown format, no room) ends the series: its line says why.
        // The overlay stays out of the way for the whole series, not for each shot.
        const CopyShieldHold hold(m_app);
        taken = true;
        for (int shot = 0; shot < kShotCount && taken; ++shot) {
            if (shot > 0) {
                WaitMs(clock, kShotSpacingMs);
            }
            taken = SaveWindowImage(m_app, base + "_" + static_cast<char>('a' + shot),
                                    m_app.settings.SaveFormat);
        }
    }
    AppendLogText(m_txtLog, lineStampText(clock.localTime()) + "  LvUP or Dead 検出 \r\n");
    m_measurement.DisplayResult(DisplayMode::Update);
    if (taken) {
        DebugLog(m_app, "DEAD OR HAPPY LIVE Print Screen ･･･ End ");
    }
}

}  // namespace mv
