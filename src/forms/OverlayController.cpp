#include "forms/OverlayController.h"

#include "app/DebugLog.h"
#include "app/Wait.h"
#include "capture/Capture.h"
#include "forms/OverlayPlace.h"
#include "forms/OverlayView.h"
#include "platform/Clock.h"
#include "run/App.h"

namespace mv {

OverlayController::OverlayController(App& app, OverlayView& view,
                                     std::function<std::vector<std::string>()> lines)
    : m_app(app),
      m_view(view),
      m_lines(std::move(lines)),
      m_timer(app.ports.clock->createTimer([this] { follow(); })) {
    m_timer->setInterval(kFollowMs);
    m_app.copyShield = this;
}

OverlayController::~OverlayController() {
    m_app.copyShield = nullptr;
}

void OverlayController::applySettings() {
    m_timer->setEnabled(m_app.extended.Overlay);
    follow();
}

void OverlayController::stop() {
    m_timer->setEnabled(false);
}

void OverlayController::follow() {
    if (m_holds > 0 || m_app.Closing) {
        return;
    }
    const std::vector<std::string> lines =
        m_app.extended.Overlay ? m_lines() : std::vector<std::string>{};
    WindowSystem& windows = *m_app.ports.windows;
    const WindowHandle game = lines.empty() ? WindowHandle{} : findTargetWindow(m_app);
    if (!isForegroundWindow(m_app, game) || !windows.onScreen(game)) {
        hide();
        return;
    }
    const WindowRect size = m_view.panelSize(lines);
    const auto place =
        placeOverlay(windows.clientRect(game), size.width, size.height,
                     m_app.extended.OverlayCorner, kMargin, m_app.settings.CaptureArea);
    if (!place) {
        hide();
        return;
    }
    if (place->slid && !m_slid) {
        DebugLog(m_app, "Overlay Moved Off Capture Area : " + std::to_string(place->rect.left) +
                            ", " + std::to_string(place->rect.top) + " ");
    }
    m_slid = place->slid;
    if (!m_made) {
        windows.makeOverlay(m_view.overlayWindow());
        m_made = true;
    }
    m_view.showOverlay(place->rect, lines, m_app.extended.OverlayOpacity, windows.compositing());
    windows.stackAbove(m_view.overlayWindow(), game);
    m_shown = true;
}

void OverlayController::hide() {
    if (m_shown) {
        m_view.hideOverlay();
        m_shown = false;
    }
}

void OverlayController::hold() {
    if (m_holds++ > 0 || !m_shown) {
        return;
    }
    hide();
    WaitMs(*m_app.ports.clock, kRepaintWaitMs);
}

void OverlayController::release() {
    if (--m_holds == 0) {
        follow();
    }
}

}  // namespace mv
