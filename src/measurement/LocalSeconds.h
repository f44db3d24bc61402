#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace mv {

// A local calendar time as a count of seconds, so that "now + 15 s" and "is it due" are plain
// arithmetic across midnight and month ends. The origin is of no meaning to callers.
std::int64_t LocalSeconds(const LocalTime& t);

// "yyyymmddhhmm", the stamp that names a logging run.
std::string LoggingStampText(const LocalTime& t);
// "mm/dd hh:mm", the stamp at the start of log lines and rate log records.
std::string LineStampText(const LocalTime& t);
// Reads "yyyy/mm/dd hh:mm:ss" back; nullopt for any other text.
std::optional<LocalTime> ParseDateTimeText(std::string_view text);

}  // namespace mv
