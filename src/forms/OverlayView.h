#pragma once

#include <string>
#include <vector>

#include "platform/WindowSystem.h"

namespace mv {

// The overlay's window as its controller needs it.
class OverlayView {
  public:
    virtual ~OverlayView() = default;
    // The window itself, made for the window system on the first call.
    virtual WindowHandle overlayWindow() = 0;
    // The panel's width and height for these lines, in pixels.
    virtual WindowRect panelSize(const std::vector<std::string>& lines) = 0;
    // The panel at rect (screen coordinates) with the lines, its background opacityPercent
    // opaque where the screen blends translucent windows (translucent), fully opaque elsewhere.
    virtual void showOverlay(const WindowRect& rect, const std::vector<std::string>& lines,
                             int opacityPercent, bool translucent) = 0;
    virtual void hideOverlay() = 0;
};

}  // namespace mv
