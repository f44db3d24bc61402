/*
 * Finds windows and copies rectangles of them through the app's window port. The capture functions
 * all end in CaptureWindowArea, where an empty handle becomes an empty picture.
 */
#include "capture/Capture.h"

#include "run/App.h"
#include "app/Wait.h"

namespace mv {

WindowHandle findTargetWindow(App& app) {
    return app.ports.windows->findWindow(app.settings.TargetWindowName);
}

bool isForegroundWindow(App& app, WindowHandle window) {
    // Without the handle test, an empty window would equal an empty foreground handle.
    return window && app.ports.windows->foregroundWindow() == window;
}

Picture CaptureWindowArea(App& app, WindowHandle window, bool clientArea, int sx, int sy, int width,
                          int height) {
    if (!window) {
        return {};
    }
    return Picture(app.ports.windows->copyArea(window, clientArea, sx, sy, width, height));
}

Picture CaptureClientArea(App& app, WindowHandle window, const CaptureRect& area) {
    return CaptureWindowArea(app, window, true, area.sx, area.sy, area.ex, area.ey);
}

Picture CaptureForegroundArea(App& app, const WindowRect& rect, int waitMs, bool clientArea) {
    // The wait comes before the foreground lookup, so a window brought forward meanwhile is the
    // one captured.
    WaitMs(*app.ports.clock, waitMs);
    return CaptureWindowArea(app, app.ports.windows->foregroundWindow(), clientArea, rect.left,
                             rect.top, rect.width, rect.height);
}

}  // namespace mv
