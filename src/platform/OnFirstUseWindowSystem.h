#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/WindowSystem.h"

namespace mv {

// A window system opened when it is first asked anything: the start-up goes without its
// connection, which nothing needs before the main window shows. Where open gives none, failed
// is called once and, for the rest of the run, no window is found (as without a desktop).
class OnFirstUseWindowSystem final : public WindowSystem {
  public:
    OnFirstUseWindowSystem(std::function<std::unique_ptr<WindowSystem>()> open,
                           std::function<void()> failed);
    ~OnFirstUseWindowSystem() override;

    WindowHandle findWindow(const std::string& exactTitle) override;
    WindowHandle foregroundWindow() override;
    WindowRect windowRect(WindowHandle window) override;
    WindowRect clientRect(WindowHandle window) override;
    PixelBlock copyArea(WindowHandle window, bool clientArea, int sx, int sy, int width,
                        int height) override;
    bool areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                      int height) override;
    void askForDialogFrame(WindowHandle window) override;
    bool onScreen(WindowHandle window) override;
    void makeOverlay(WindowHandle own) override;
    void stackAbove(WindowHandle own, WindowHandle below) override;
    bool compositing() override;

  private:
    WindowSystem& opened();

    std::function<std::unique_ptr<WindowSystem>()> m_open;
    std::function<void()> m_failed;
    std::unique_ptr<WindowSystem> m_windows;
};

}  // namespace mv
