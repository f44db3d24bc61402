#include "gesture/FormDirectX.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "run/LogBox.h"
#include "app/Wait.h"
#include "gesture/GestureBeep.h"
#include "gesture/GestureHost.h"
#include "gesture/GestureTable.h"
#include "platform/Clock.h"
#include "platform/MouseButtons.h"
#include "platform/Questions.h"
#include "screenshot/SaveWindowImage.h"

namespace mv {

FormDirectX::FormDirectX(App& app, GestureHost& host) : m_app(app), m_host(host) {}

FormDirectX::~FormDirectX() {
    // The program ends without its closing steps only in tests; the mouse goes back quietly.
    m_watch.reset();
    if (m_loaded) {
        m_app.ports.mouse->close();
    }
}

void FormDirectX::load() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    DebugLog(m_app, "DirectX Loding ･･･ ");
    MouseButtons& mouse = *m_app.ports.mouse;
    switch (mouse.open()) {
        case MouseButtons::OpenResult::NoInput:
            DebugLog(m_app, "It was mistake to Create DirectInput Object ");
            m_app.ports.questions->ask("DirectInputオブジェクトが生成できません。", m_app.AppTitle,
                                       MsgButtons::Ok);
            return;
        case MouseButtons::OpenResult::NoDevice:
            DebugLog(m_app, "It was mistake to Create DirectInputDevice Object ");
            m_app.ports.questions->ask("Mouse用DirectInputDeviceオブジェクトが生成できません。",
                                       m_app.AppTitle, MsgButtons::Ok);
            return;
        case MouseButtons::OpenResult::Ok:
            break;
    }
    m_eventHandle = mouse.eventHandle();
    m_watch = m_app.ports.clock->watchHandle(
        m_eventHandle, [&mouse] { return mouse.buffered(); },
        [this](int eventid) { DXCallback(eventid); });
    mouse.acquire();
    m_device = true;
    DebugLog(m_app, "Mouse Events Acquire ･･･ Successfull ");
}

void FormDirectX::unload() {
    if (!m_loaded) {
        return;
    }
    MouseButtons& mouse = *m_app.ports.mouse;
    if (m_device) {
        m_device = false;
        m_watch.reset();
        m_eventHandle = -1;
        mouse.unacquire();
        DebugLog(m_app, "Mouse Events UnAcquire ");
        WaitMs(*m_app.ports.clock, 50);
    }
    mouse.close();
    m_loaded = false;
    DebugLog(m_app, "DirectX UnLoding ･･･ End ");
}

void FormDirectX::DXCallback(int eventid) {
    if (!m_device || eventid != m_eventHandle) {
        return;
    }
    auto records = m_app.ports.mouse->read();
    if (!records) {
        return;
    }
    const std::string s = gestureTokens(*records);
    if (s.empty()) {
        return;
    }
    // The time limit runs between batches; the difference survives the counter's wrap.
    const std::uint32_t now = m_app.ports.clock->counterMs();
    if (now - m_gestureTick >= static_cast<std::uint32_t>(m_app.settings.GestureTime)) {
        m_gestureText = s;
    } else {
        m_gestureText += s;
        if (m_gestureText.size() > kGestureTextMax) {
            m_gestureText.erase(0, m_gestureText.size() - kGestureTextMax);
        }
    }
    m_gestureTick = now;
    if (m_gestureText.size() < kGestureTextMin) {
        return;
    }
    if (auto gesture = matchGesture(m_gestureText)) {
        // Emptied first: a gesture made while this one beeps starts from scratch.
        m_gestureText.clear();
        run(*gesture);
    }
}

void FormDirectX::run(const Gesture& gesture) {
    Settings& settings = m_app.settings;
    bool done = true;
    switch (gesture.command) {
        case GestureCommand::Suspend:
            if (!m_host.SuspendMode()) {
                m_host.ChangeSuspend(0);
            }
            break;
        case GestureCommand::Resume:
            if (m_host.SuspendMode()) {
                m_host.ChangeSuspend(0);
            }
            break;
        case GestureCommand::MoneyScanOn:
            settings.MoneyScan = true;
            break;
        case GestureCommand::MoneyScanOff:
            settings.MoneyScan = false;
            break;
        case GestureCommand::WatchOn:
            if (!settings.DoHLCheckExec) {
                m_host.switchWatch(true);
            }
            break;
        case GestureCommand::WatchOff:
            if (settings.DoHLCheckExec) {
                m_host.switchWatch(false);
            }
            break;
        case GestureCommand::CaptureNow:
            if (m_host.loggingActive()) {
                m_host.CaptureImage();
            }
            break;
        case GestureCommand::PrintScreen:
            done = printScreen();
            break;
    }
    const BeepCode& b = gesture.beep;
    GestureBeep(m_app, b[0], b[1], b[2], b[3]);
    // A shot that was not taken is not told as taken: its error line says why.
    if (!done) {
        return;
    }
    if (gesture.command == GestureCommand::PrintScreen) {
        DebugLog(m_app, "OnLine Print Screen ･･･ End ");
    }
    AppendLogText(m_host.txtLog(), std::string(gesture.logLine) + "\r\n", kLogMaxLines, true);
}

bool FormDirectX::printScreen() {
    return makeScreenshotFolder(m_app, "DXCallback") &&
           SaveWindowImage(m_app,
                           screenshotFolder(m_app.settings) + "PrtScr" +
                               screenshotStamp(m_app.ports.clock->localTime()),
                           m_app.settings.SaveFormat);
}

}  // namespace mv
