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
#include "screenshot/ImageFormat.h"
#include "screenshot/SaveWindowImage.h"
#include "watch/LevelUpNotice.h"
#include "platform/DesktopNotifications.h"

namespace mv {

namespace {

constexpr int kLevelArea = 0;
constexpr int kExpArea = 1;
const Fixed kHundred = Fixed::fromInt(100);

// An area of the game window read as the measurement reads it.
std::string readArea(App& app, WindowHandle window, int area) {
    ConvertSettingsArea(app, window, area);
    return RecognizeArea(app, area);
}

// A shot of the series: "_a" to "_d" after the series' name.
std::string shotName(const std::string& name, int shot) {
    return name + "_" + static_cast<char>('a' + shot);
}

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
    DoHLRead = readingOf(readArea(m_app, window, kExpArea));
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
    // All four carry the stamp of the first.
    const std::string folder = screenshotFolder(m_app.settings);
    const std::string name = "LvUP" + screenshotStamp(clock.localTime());
    if (makeScreenshotFolder(m_app, "DoHLPrintScreen")) {
        // A shot not taken (an unknown format, no room) ends the series: its line says why.
        // The overlay stays out of the way for the whole series, not for each shot.
        const CopyShieldHold hold(m_app);
        taken = true;
        for (int shot = 0; shot < kShotCount && taken; ++shot) {
            if (shot > 0) {
                WaitMs(clock, kShotSpacingMs);
            }
            taken =
                SaveWindowImage(m_app, folder + shotName(name, shot), m_app.settings.SaveFormat);
        }
    }
    AppendLogText(m_txtLog, lineStampText(clock.localTime()) + "  LvUP or Dead 検出 \r\n");
    m_measurement.DisplayResult(DisplayMode::Update);
    if (taken) {
        DebugLog(m_app, "DEAD OR HAPPY LIVE Print Screen ･･･ End ");
        if (m_app.extended.LevelUpNotify) {
            notifyDesktop(folder, name);
        }
    }
}

void LevelUpWatch::notifyDesktop(const std::string& folder, const std::string& name) {
    // Read after the shots, which it must not delay: the level the game shows now, when it is
    // still in front.
    std::string level;
    const WindowHandle window = findTargetWindow(m_app);
    if (!m_app.Closing && isForegroundWindow(m_app, window)) {
        level = readArea(m_app, window, kLevelArea);
    }
    const ImageFormat* format = findImageFormat(m_app.settings.SaveFormat);
    const std::string extension(format ? format->extension : std::string_view());
    App& app = m_app;
    app.ports.notifications->show(
        levelUpNotice(level, kShotCount, folder, shotName(name, 0) + extension,
                      shotName(name, kShotCount - 1) + extension),
        [&app](const std::string& why) {
            DebugLog(app, "Desktop Notification Not Shown : " + why + " ");
        });
}

}  // namespace mv
