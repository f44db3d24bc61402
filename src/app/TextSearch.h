#pragma once

#include <string_view>

namespace mv {

// Non-overlapping, case-sensitive matches of find in text, scanning from the start and going
// on after each match. Positions are 1-based byte positions in the UTF-8 text (a match of a
// valid UTF-8 find always starts on a character). find must not be empty (then both give 0).
int CountText(std::string_view text, std::string_view find);
// Position of the n-th match; 0 when there are fewer than n matches or n < 1.
int FindNthText(std::string_view text, std::string_view find, int n);

}  // namespace mv
