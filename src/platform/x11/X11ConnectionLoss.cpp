#include "platform/x11/X11ConnectionLoss.h"

#include <X11/Xlib.h>

#include <utility>

namespace mv {

namespace {

std::function<void()> g_lost;

int connectionLost(Display*) {
    if (g_lost) {
        std::exchange(g_lost, nullptr)();
    }
    return 0;  // Xlib ends the process when the handler returns
}

}  // namespace

void onX11ConnectionLost(std::function<void()> lost) {
    g_lost = std::move(lost);
    XSetIOErrorHandler(connectionLost);
}

}  // namespace mv
