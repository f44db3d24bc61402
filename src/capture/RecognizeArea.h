#pragma once

#include <string>

namespace mv {

struct App;

// Reads the number in CapturedPattern[index] (0 level, 1 experience, 2 money): the first digit
// anywhere in the text starts a scan that takes glyph after glyph up to the area's delimiter,
// skipping one column wherever nothing matches. The result is the digits without leading zeros
// ("0" for zero), or empty when nothing could be read; then the main window's lblCapture(index),
// when there is one, says why: "NotFind" (no digit at all) or "認識NG" (no delimiter in reach,
// or a number too large for Fixed). With Lag > 0 it waits that long at every scan position, and
// events run meanwhile.
std::string RecognizeArea(App& app, int index);

}  // namespace mv
