#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// A value as the player typed it from the game's screen: "125", "56.78", "56.78%",
// "1,234,567", "1 234 567".
struct ShownValue {
    // One entry per character that the game draws before the delimiter: the digit '0'-'9', or
    // '.' for a mark such as "." or "," (a mark is never learned, only stepped over).
    std::string characters;
    // The characters without the grouping commas typed, for a game that draws the number
    // without them: "1234567" for "1,234,567". A grouping space is never a mark: the game
    // draws no ink for it.
    std::string ungrouped;
    // The number as a reading gives it: the digits without leading zeros ("0" for zero).
    std::string reading;
};

// nullopt when the text is not such a value: no digit at all, or a character other than
// digits, "." and ",", with a "%" allowed only at its end and a space only between digits.
std::optional<ShownValue> parseShownValue(std::string_view typed);

}  // namespace mv
