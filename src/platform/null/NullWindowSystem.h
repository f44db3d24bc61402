#pragma once

#include "platform/WindowSystem.h"

namespace mv {

// A run without a display: no window is ever found, a copy is all zeros and no area is on a
// screen.
class NullWindowSystem final : public WindowSystem {
  public:
    WindowHandle findWindow(const std::string&) override { return {}; }
    WindowHandle foregroundWindow() override { return {}; }
    WindowRect windowRect(WindowHandle) override { return {}; }
    WindowRect clientRect(WindowHandle) override { return {}; }
    PixelBlock copyArea(WindowHandle, bool, int, int, int width, int height) override {
        return PixelBlock(width > 0 ? width : 0, height > 0 ? height : 0);
    }
    bool areaOnScreen(WindowHandle, bool, int, int, int, int) override { return false; }
};

}  // namespace mv
