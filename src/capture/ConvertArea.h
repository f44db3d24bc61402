#pragma once

#include "config/Settings.h"
#include "platform/WindowSystem.h"

namespace mv {

struct App;

// The widest area that is converted: a pattern text of 4 MB. Only a hand-edited file has a
// wider one; it is not copied, its pattern text is empty and its reading fails.
inline constexpr int kMaxConvertedWidth = 1 << 20;

// Copies area (measured from the client area's top-left) out of window and leaves its pattern
// text, binarized with threshold and mask, in CapturedPattern[index]. Pixels the window does
// not have come out as background, and the reading of them then fails. An area that the screen
// cuts off is not copied at all: its pattern text is empty, so its reading fails rather than
// give the digits still on screen as a shorter number. Only the rows that
// reach the pattern text are copied, a strip of columns at a time, so that an area of any
// size costs memory by its width alone.
void ConvertArea(App& app, WindowHandle window, const CaptureRect& area, int index, int threshold,
                 int mask);
// The same for capture area index with its rectangle, threshold and mask from app's settings.
void ConvertSettingsArea(App& app, WindowHandle window, int index);

}  // namespace mv
