#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/Error.h"
#include "config/Settings.h"
#include "platform/PixelBlock.h"
#include "recognition/AreaSearch.h"
#include "recognition/ShownValue.h"

namespace mv {

// Finding the capture areas in a copy of the game's client area from the three values the
// game shows, shared by `mirvalto --locate` and the picker's "自動検出".
using LocateValues = std::array<std::optional<ShownValue>, kAreaCount>;

inline constexpr int kMoneyArea = 2;
// What is typed for money to leave it out.
inline constexpr const char* kNotSearched = "-";

// The values as typed, in the rules of --learn; money may be "-" when MoneyScan is off (then
// it is not searched). refused: the first area whose text is not a number as the game shows it.
struct LocateInput {
    LocateValues values;
    std::optional<int> refused;
};
LocateInput parseLocateValues(const std::array<std::string, kAreaCount>& typed,
                              const Settings& settings);

// What the search of one area found, in a line: the rectangle as "sx, sy, ex, ey" (with how
// many candidates there were when several read the value), or why none was taken and what was
// searched for.
std::string describeMatch(const Settings& settings, int area, const ShownValue& value,
                          const AreaMatch& match);

// Puts the rectangles that were found into settings' capture areas; whether any changed.
bool adoptMatches(Settings& settings,
                  const std::array<std::optional<AreaMatch>, kAreaCount>& found);

// Writes the capture area lines of the areas whose rectangles differ between before and after
// into the configuration file at path, every other byte of it as it was; a missing file (or
// one too short to hold them) is written whole. Nothing is written when nothing differs.
Status writeAreaLines(const std::string& path, const Settings& before, const Settings& after,
                      const std::string& appTitle);

}  // namespace mv
