#pragma once

#include <cstdint>
#include <string>

#include "app/Fixed.h"

namespace mv {

inline constexpr Fixed kNotRead = Fixed::fromInt(-1);

// A reading as the state keeps it: the recognized digits, or -1 when nothing was read.
inline Fixed readingOf(const std::string& digits) {
    return digits.empty() ? kNotRead : Fixed::parse(digits).value_or(kNotRead);
}

struct LevelValues {
    int Current = 0;
    int Previous = 0;  // the level at the base; 0 means no base yet
    int Delta = 0;
};

struct FixedValues {
    Fixed Current;
    Fixed Previous;
    Fixed Delta;
};

// Whole seconds of the millisecond counter.
struct TimeValues {
    std::int64_t Current = 0;
    std::int64_t Previous = 0;  // 0 means no base yet
    std::int64_t Elapsed = 0;
};

// What the measurement cycle read and what the evaluation made of it. Readings that failed,
// and a money reading that is due at the next capture, are -1.
struct MeasurementState {
    int LvRead = -1;
    Fixed ExpRead = kNotRead;  // hundredths of a percent: 12.34 % reads as 1234
    Fixed MoneyRead = kNotRead;
    LevelValues Lv;
    FixedValues Exp;  // percent
    FixedValues Money;
    TimeValues MeasureTime;
    TimeValues MoneyTime;
    Fixed StartMoney = kNotRead;
    Fixed LastMoney = kNotRead;
    // Derived from the last ordinary measurement.
    Fixed ElapsedMinutes;
    Fixed ExpRate;    // percent of a level per hour
    Fixed MoneyRate;  // thousands per hour
};

// When and whether the periodic capture runs.
struct CycleControl {
    std::string LoggingStamp;          // "yyyymmddhhmm" of the start; empty while stopped
    std::int64_t NextCaptureTime = 0;  // local calendar seconds (see localSeconds)
    bool CaptureBusy = false;          // an area is being converted and read
    int BackgroundCount = 0;           // captures in a row that found the game behind
};

}  // namespace mv
