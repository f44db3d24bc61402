#pragma once

#include <cstdint>
#include <string>

#include "platform/PixelBlock.h"

namespace mv {

// A top-level window of the desktop: the application's own window, never a window manager's
// frame around it, so that a handle from findWindow compares equal to the foreground window's.
// id 0 is "no window".
struct WindowHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const WindowHandle&) const = default;
};

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The desktop's windows as the capture code needs them. Never kept between captures: a handle
// is looked up again for every capture.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    // The top-level window whose title is exactly this (UTF-8), or the empty handle.
    virtual WindowHandle findWindow(const std::string& exactTitle) = 0;
    virtual WindowHandle foregroundWindow() = 0;
    // The whole window with its frame, in screen coordinates.
    virtual WindowRect windowRect(WindowHandle window) = 0;
    // The client area: its size, and its top-left in screen coordinates. Empty for a window
    // that is gone.
    virtual WindowRect clientRect(WindowHandle window) = 0;
    // Copies a rectangle measured from the client area's top-left (clientArea) or from the
    // frame's top-left. Pixels outside the window, or of a window that is gone, unmapped or
    // covered, come back as whatever the platform has there (zero where it has nothing). Never
    // fails: the result always has the asked size.
    virtual PixelBlock copyArea(WindowHandle window, bool clientArea, int sx, int sy, int width,
                                int height) = 0;
    // Whether every pixel of a rectangle, measured as copyArea measures it, lies on the screen
    // that shows the window. Beyond the screen's edge a copy holds nothing the window drew
    // (black, or stale pixels), so a reading of it would be another number. False for a window
    // that is gone; an empty rectangle lies on any screen.
    virtual bool areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                              int height) = 0;
    // Asks the window manager to frame one of our own windows, before it is shown, as a dialog:
    // a title bar without minimise, maximise or close box. A window manager that draws them
    // anyway is free to; where the system has no such request, nothing happens.
    virtual void askForDialogFrame(WindowHandle) {}
    // Whether the window is on the screen: neither minimised nor hidden. A window that is gone
    // is not.
    virtual bool onScreen(WindowHandle window) { return static_cast<bool>(window); }
    // Makes one of our own windows, before it is first shown, a panel over another program's
    // window: no frame, never in the task bar, never taking the focus, and every click passing
    // through it to the window below. Where the system has no such window, nothing happens.
    virtual void makeOverlay(WindowHandle) {}
    // Stacks one of our own windows (an overlay) directly above another window.
    virtual void stackAbove(WindowHandle, WindowHandle) {}
    // Whether the screen blends translucent windows with what lies below them (a compositor
    // runs); where it does not, a translucent window shows black or stale pixels.
    virtual bool compositing() { return false; }
};

}  // namespace mv
