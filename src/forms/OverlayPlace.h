#pragma once

#include <array>
#include <optional>

#include "config/Settings.h"
#include "platform/WindowSystem.h"

namespace mv {

// Where the overlay goes over the game.
struct OverlayPlace {
    WindowRect rect;    // in screen coordinates
    bool slid = false;  // moved away from its corner, off a capture area
    bool operator==(const OverlayPlace&) const = default;
};

// The panel of width x height in the chosen corner of the game's client area (0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right), margin pixels from both edges. Where it would
// cover a capture area it slides along the corner's top or bottom edge, then along its side,
// until it covers none. Nothing when it does not fit inside the client area, or finds no free
// place.
std::optional<OverlayPlace> placeOverlay(const WindowRect& client, int width, int height,
                                         int corner, int margin,
                                         const std::array<CaptureRect, kAreaCount>& areas);

}  // namespace mv
