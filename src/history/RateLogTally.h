#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "history/DayTotals.h"
#include "history/RateLogName.h"

namespace mv {

// The fields of one rate log record that the history sums, in the units they are written in.
struct RateLogEntry {
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    std::int64_t level = 0;
    std::int64_t expHundredths = 0;   // the experience after the record, hundredths of a percent
    std::int64_t gainHundredths = 0;  // "獲得Exp" as written
    std::int64_t moneyGain = 0;
    std::int64_t minutesTenths = 0;
};

// A line of either form (text or CSV) read back into its fields: the stamp "mm/dd hh:mm" and
// exactly eight numbers with the decimals the writer gives them. Nothing for anything else: a
// header, a cut or joined line, garbage, a stamp the clock cannot show. The calendar check of
// the day needs the year, which only the file tells (RateLogTally does it).
std::optional<RateLogEntry> parseRateLogRecord(std::string_view line);

// Reads one rate log file line by line into per-day totals. A record's year is the file's, or
// the next one when its month is lower than the file's (a run that crosses into January stays
// in December's file). Over a level-up the written gain is the bar's difference: a record k
// levels above the record before it, whose experience before it (its experience minus its
// gain) is that record's experience, gained 100·k + its gain and counts k levels. Without such
// a base (the file's first record, a new run's, a character change) the gain counts as
// written. Deaths count as written.
class RateLogTally {
  public:
    enum class Line { Record, Header, Skipped };

    explicit RateLogTally(RateLogPeriod period) : m_period(period) {}

    // One line without its line end, as the file's bytes (code page 932; records themselves are
    // plain ASCII).
    Line add(std::string_view line, HistoryDays& days);
    std::int64_t skipped() const { return m_skipped; }

  private:
    struct Base {
        std::int64_t level = 0;
        std::int64_t expHundredths = 0;
    };

    RateLogPeriod m_period;
    std::optional<Base> m_previous;
    std::int64_t m_skipped = 0;
};

}  // namespace mv
