#include "platform/x11/X11ScreenMode.h"

#include <X11/Xlib.h>

namespace mv {

std::string x11ScreenMode(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        return {};
    }
    const int screen = DefaultScreen(display);
    const int depth = DefaultDepth(display, screen);
    const unsigned long long colours = depth >= 64 ? 0 : 1ull << depth;
    std::string mode = std::to_string(DisplayWidth(display, screen)) + " x " +
                       std::to_string(DisplayHeight(display, screen)) + " x " +
                       std::to_string(colours) + " colors";
    XCloseDisplay(display);
    return mode;
}

}  // namespace mv
