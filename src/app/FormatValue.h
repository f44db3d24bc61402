#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Fixed.h"

namespace mv {

// One column of a fixed-width layout: a leading space, the value right-aligned, trailing
// spaces. When the value fits, the field is exactly width display columns wide and ends in
// pad spaces; a value too wide is never cut, the trailing run grows by the excess instead.
//
// Numbers: decimals <= 0 rounds to a whole number (halves away from zero), zero shows "0",
// any other value that rounds to zero shows nothing; decimals > 0 shows exactly that many
// decimals and at least one digit before the point. Grouping commas every three digits unless
// noGrouping. A value that rounds to zero never shows a minus sign.
// Booleans are "True"/"False"; texts stand as given (double-byte characters count two columns).
std::string FormatValue(bool value, int width, int pad, int decimals = 0, bool noGrouping = false);
std::string FormatValue(std::string_view text, int width, int pad, int decimals = 0,
                        bool noGrouping = false);
inline std::string FormatValue(const char* text, int width, int pad, int decimals = 0,
                               bool noGrouping = false) {
    return FormatValue(std::string_view(text), width, pad, decimals, noGrouping);
}
inline std::string FormatValue(const std::string& text, int width, int pad, int decimals = 0,
                               bool noGrouping = false) {
    return FormatValue(std::string_view(text), width, pad, decimals, noGrouping);
}
std::string FormatValue(std::int64_t value, int width, int pad, int decimals = 0,
                        bool noGrouping = false);
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>) std::string
    FormatValue(T value, int width, int pad, int decimals = 0, bool noGrouping = false) {
    return FormatValue(static_cast<std::int64_t>(value), width, pad, decimals, noGrouping);
}
// Doubles are taken at 15 significant digits before rounding, so 2.675 shows as 2.68.
std::string FormatValue(double value, int width, int pad, int decimals = 0,
                        bool noGrouping = false);
std::string FormatValue(Fixed value, int width, int pad, int decimals = 0, bool noGrouping = false);

}  // namespace mv
