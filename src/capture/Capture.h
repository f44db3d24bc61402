#pragma once

#include "capture/Picture.h"
#include "config/Settings.h"
#include "platform/WindowSystem.h"

namespace mv {

struct App;

// The game window: found again for every capture by its exact title (TargetWindowName), never
// kept. The empty handle when no such window exists; callers then skip the capture.
WindowHandle findTargetWindow(App& app);

// Whether window is the one the user is working in; measurements capture only then.
bool isForegroundWindow(App& app, WindowHandle window);

// A rectangle of window as a picture: measured from the client area's top-left (clientArea)
// or from the top-left of the whole window with its frame. Parts outside the window are black.
Picture CaptureWindowArea(App& app, WindowHandle window, bool clientArea, int sx, int sy, int width,
                          int height);

// A capture area of the game window's client area (the preview boxes).
Picture CaptureClientArea(App& app, WindowHandle window, const CaptureRect& area);

// Waits waitMs (0 waits about 1 ms; events are handled meanwhile), then captures rect of
// whichever window is in front by then: its client area, or the whole window with its frame.
// An empty picture when no window is in front.
Picture CaptureForegroundArea(App& app, const WindowRect& rect, int waitMs, bool clientArea);

}  // namespace mv
