#include "platform/OnFirstUseWindowSystem.h"

#include <utility>

#include "platform/null/NullWindowSystem.h"

namespace mv {

OnFirstUseWindowSystem::OnFirstUseWindowSystem(std::function<std::unique_ptr<WindowSystem>()> open,
                                               std::function<void()> failed)
    : m_open(std::move(open)), m_failed(std::move(failed)) {}

OnFirstUseWindowSystem::~OnFirstUseWindowSystem() = default;

WindowSystem& OnFirstUseWindowSystem::opened() {
    if (!m_windows) {
        m_windows = std::exchange(m_open, {})();
        if (!m_windows) {
            m_windows = std::make_unique<NullWindowSystem>();
            if (m_failed) {
                m_failed();
            }
        }
    }
    return *m_windows;
}

WindowHandle OnFirstUseWindowSystem::findWindow(const std::string& exactTitle) {
    return opened().findWindow(exactTitle);
}

WindowHandle OnFirstUseWindowSystem::foregroundWindow() {
    return opened().foregroundWindow();
}

WindowRect OnFirstUseWindowSystem::windowRect(WindowHandle window) {
    return opened().windowRect(window);
}

WindowRect OnFirstUseWindowSystem::clientRect(WindowHandle window) {
    return opened().clientRect(window);
}

PixelBlock OnFirstUseWindowSystem::copyArea(WindowHandle window, bool clientArea, int sx, int sy,
                                            int width, int height) {
    return opened().copyArea(window, clientArea, sx, sy, width, height);
}

bool OnFirstUseWindowSystem::areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy,
                                          int width, int height) {
    return opened().areaOnScreen(window, clientArea, sx, sy, width, height);
}

void OnFirstUseWindowSystem::askForDialogFrame(WindowHandle window) {
    opened().askForDialogFrame(window);
}

bool OnFirstUseWindowSystem::onScreen(WindowHandle window) {
    return opened().onScreen(window);
}

void OnFirstUseWindowSystem::makeOverlay(WindowHandle own) {
    opened().makeOverlay(own);
}

void OnFirstUseWindowSystem::stackAbove(WindowHandle own, WindowHandle below) {
    opened().stackAbove(own, below);
}

bool OnFirstUseWindowSystem::compositing() {
    return opened().compositing();
}

}  // namespace mv
