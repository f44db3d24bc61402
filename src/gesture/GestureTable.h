#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MouseButtons.h"

namespace mv {

// The commands a gesture gives, in the order of the gesture table.
enum class GestureCommand {
    Suspend,       // 1: temporary stop
    Resume,        // 2: end of the temporary stop
    MoneyScanOn,   // 3
    MoneyScanOff,  // 4
    WatchOn,       // 5: the level-up/death watch
    WatchOff,      // 6
    CaptureNow,    // 7: a measurement at once
    PrintScreen,   // 8: both buttons clicked together twice
};

// A beep code: one number per group, 1 a single beep, 2 two beeps 50 ms apart, 3 two beeps
// 100 ms apart, 0 no group (nor any after it).
using BeepCode = std::array<int, 4>;

struct Gesture {
    GestureCommand command;
    // The click gestures' token pattern; empty for the both-button gesture.
    std::string_view pattern;
    BeepCode beep;
    std::string_view logLine;
};

// Tokens: "Ld"/"Lu" left button down/up, "Rd"/"Ru" right button down/up.
inline constexpr std::size_t kGestureTextMax = 20;  // the last 10 tokens
inline constexpr std::size_t kGestureTextMin = 16;  // 8 tokens: the shortest gesture

// The gesture table in its search order.
const std::vector<Gesture>& gestureTable();

// The tokens of one batch of events, in order; movement, the wheel and further buttons give
// none.
std::string gestureTokens(const std::vector<MouseRecord>& records);

// The first click gesture whose pattern occurs anywhere in text; else the both-button
// gesture when text holds a click of both buttons together followed by a second press of
// both; else none.
std::optional<Gesture> matchGesture(std::string_view text);

}  // namespace mv
