#pragma once

#include <memory>
#include <string>

#include "platform/WindowSystem.h"

namespace mv {

// The game window on an X11 display, through a connection of its own (never the toolkit's).
// No X11 header leaks out of here: their macros collide with Qt's names.
class X11WindowSystem final : public WindowSystem {
  public:
    // Connects to displayName (the DISPLAY variable when empty); nullptr when that fails.
    static std::unique_ptr<X11WindowSystem> open(const std::string& displayName = {});
    ~X11WindowSystem() override;
    X11WindowSystem(const X11WindowSystem&) = delete;
    X11WindowSystem& operator=(const X11WindowSystem&) = delete;

    WindowHandle findWindow(const std::string& exactTitle) override;
    WindowHandle foregroundWindow() override;
    WindowRect windowRect(WindowHandle window) override;
    WindowRect clientRect(WindowHandle window) override;
    PixelBlock copyArea(WindowHandle window, bool clientArea, int sx, int sy, int width,
                        int height) override;
    bool areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                      int height) override;
    void askForDialogFrame(WindowHandle window) override;
    // Override-redirect (the window manager neither frames, lists nor focuses it) with an empty
    // input shape, so that the pointer's events go to the window below.
    // Mapped and viewable: a minimised (iconic) client is unmapped by its window manager.
    bool onScreen(WindowHandle window) override;
    void makeOverlay(WindowHandle own) override;
    void stackAbove(WindowHandle own, WindowHandle below) override;
    // Whether a compositing manager owns the screen's _NET_WM_CM_Sn selection.
    bool compositing() override;

    struct Connection;

  private:
    explicit X11WindowSystem(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_connection;
};

}  // namespace mv
