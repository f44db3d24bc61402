#pragma once

#include <cstdint>
#include <vector>

namespace mv {

// The rate the backends play their tones at.
inline constexpr unsigned kToneRate = 48000;

// The samples of a tone as the sound backends play it: signed 16-bit mono at rate samples a
// second, hz for ms milliseconds, with 2 ms ramps at both ends so that it starts and stops
// without a click. Empty when hz or ms is not positive.
std::vector<std::int16_t> sineTone(int hz, int ms, unsigned rate);

}  // namespace mv
