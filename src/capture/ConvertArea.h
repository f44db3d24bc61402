#pragma once

#include "config/Settings.h"
#include "platform/WindowSystem.h"

namespace mv {

struct App;

// Copies area (measured from the client area's top-left) out of window and leaves its pattern
// text, binarized with threshold and mask, in CapturedPattern[index]. Pixels the window does
// not have come out as background, and the reading of them then fails.
void ConvertArea(App& app, WindowHandle window, const CaptureRect& area, int index, int threshold,
                 int mask);

}  // namespace mv
