#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/OverlayView.h"

namespace mv::test {

// The overlay's window, recorded: where it was shown last and with what, and every hide.
struct RecordingOverlayView : OverlayView {
    WindowHandle overlayWindow() override { return handle; }
    // 10 px a character of the longest line, 20 px a line.
    WindowRect panelSize(const std::vector<std::string>& l) override {
        std::size_t longest = 0;
        for (const std::string& line : l)
            longest = std::max(longest, line.size());
        return {0, 0, static_cast<int>(longest) * 10, static_cast<int>(l.size()) * 20};
    }
    void showOverlay(const WindowRect& r, const std::vector<std::string>& l, int opacityPercent,
                     bool translucentPanel) override {
        visible = true;
        rect = r;
        lines = l;
        opacity = opacityPercent;
        translucent = translucentPanel;
        ++shows;
    }
    void hideOverlay() override {
        visible = false;
        ++hides;
        if (onHide)
            onHide();
    }

    WindowHandle handle{77};
    bool visible = false;
    WindowRect rect;
    std::vector<std::string> lines;
    int opacity = 0;
    bool translucent = false;
    int shows = 0;
    int hides = 0;
    std::function<void()> onHide;
};

}  // namespace mv::test
