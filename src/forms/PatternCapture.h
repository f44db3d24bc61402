#pragma once

#include <array>

#include "capture/Picture.h"
#include "config/Settings.h"

namespace mv {

struct App;

// The options dialog's "テスト": ten seconds for the user to bring the game to the front, then
// the three capture areas, as the settings now stand, of whatever window is in front by then,
// each saved as its Capture file. The pictures for the dialog's images; a save that fails ends
// the command with its error, and the areas after it stay empty.
std::array<Picture, kAreaCount> patternCapture(App& app);

inline constexpr int kPatternCaptureWaitMs = 10000;

}  // namespace mv
