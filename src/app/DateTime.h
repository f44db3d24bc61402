#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace mv {

// The program's one reading and writing of local date-times. Every text below is plain
// integer formatting: the locale's date and time separators never enter.

// "yyyy/mm/dd hh:mm:ss", the stamp of debug log entries and the times a run keeps.
std::string NowText(const LocalTime& t);
std::string NowText(Clock& clock);
// Reads NowText's shape back; nullopt for any other text.
std::optional<LocalTime> parseDateTimeText(std::string_view text);
// "yyyymmddhhmm", the stamp that names a logging run.
std::string loggingStampText(const LocalTime& t);
// "mm/dd hh:mm", the stamp at the start of log lines and rate log records.
std::string lineStampText(const LocalTime& t);

// The calendar day of t as a count of days since 1 January 1970.
std::int64_t localDays(const LocalTime& t);
// A local calendar time as a count of seconds, so that "now + 15 s" and "is it due" are plain
// arithmetic across midnight and month ends. The origin is of no meaning to callers.
std::int64_t localSeconds(const LocalTime& t);

}  // namespace mv
