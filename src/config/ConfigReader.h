#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/DebugLog.h"
#include "app/Error.h"
#include "config/FieldCursor.h"
#include "config/Settings.h"

namespace mv {

// Error numbers of a failed configuration read.
inline constexpr int kErrorOverflow = 6;       // a whole number beyond 32 bits
inline constexpr int kErrorTypeMismatch = 13;  // a field that does not convert
inline constexpr int kErrorPastEnd = 62;       // the text ended before the last field

// A whole decimal number with an optional sign that fits 32 bits.
Result<int> parseInteger(const std::string& field);
// "True" or "False" in any letter case, or a decimal number (zero false, any other true).
Result<bool> parseBoolean(const std::string& field);

// Reads file lines first..last (their fields in order, then the label) into s. Each value goes
// into s as soon as it is read; a field that fails is noted in trap and the read goes on.
void readFieldLines(FieldCursor& cursor, Settings& s, int first, int last, ErrorTrap& trap);

// Reads a whole configuration text: the title line (ignored), lines 2 to 59 into s, and the
// window name of the last line, which is returned (the caller decides whether to take it).
// nullopt when the text ended before the last line.
std::optional<std::string> readConfigLines(const std::vector<std::string>& lines, Settings& s,
                                           ErrorTrap& trap);

}  // namespace mv
