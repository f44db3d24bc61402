#pragma once

#include <array>
#include <functional>
#include <optional>

#include "config/Settings.h"
#include "platform/PixelBlock.h"
#include "recognition/ShownValue.h"

namespace mv {

// Why an area was or was not found in a picture.
enum class SearchOutcome {
    Found,
    NoInk,         // no pixel of the picture is ink by the area's binarization values
    UnknownDigit,  // the value's first digit has no pattern at the area's glyph width
    NotFound,      // no rectangle reads the value back
};

struct AreaMatch {
    SearchOutcome outcome = SearchOutcome::NotFound;
    CaptureRect rect;       // Found: the candidate nearest the area's current rectangle
    int candidates = 0;     // the rectangles that read the value back exactly
    int unknownDigit = -1;  // UnknownDigit: that digit
};

// Whether a rectangle of the picture (measured from its top-left) may be taken: one that lies
// partly off the screen shows whatever the screen has there, not the game.
using AreaOnScreen = std::function<bool(const CaptureRect&)>;

// Searches a copy of the game's client area for each area whose value is given: rectangles of
// the area's current height whose top-left is where the value's first digit starts, and whose
// width holds the value, its delimiter and room for one more digit, that read back exactly the
// value with the area's patterns and binarization values. A digit that directly follows another
// digit is inside a longer number and starts no candidate. Of several candidates the one whose
// top-left is nearest the area's current rectangle's is taken. Memory beyond the picture: one
// byte per pixel and one row of column values.
std::array<std::optional<AreaMatch>, kAreaCount> searchAreas(
    const PixelBlock& picture, const Settings& settings,
    const std::array<std::optional<ShownValue>, kAreaCount>& values,
    const AreaOnScreen& onScreen = {});

}  // namespace mv
