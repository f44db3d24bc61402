#pragma once

#include <cstdint>
#include <string>

#include "history/DayTotals.h"
#include "history/HistoryReader.h"

namespace mv {

// A value counted in 1/10^decimals as a plain decimal: no grouping, a minus when negative
// ("-0.50" for -50 hundredths).
std::string scaledText(std::int64_t value, int decimals);
// "yyyy-mm-dd".
std::string isoDateText(DayNumber day);

// The table the history prints and the window copies: a header line, then one line per day,
// tab-separated: date, minutes (one decimal), experience in percent (two), levels, money.
inline constexpr const char* kHistoryHeader = "date\tminutes\texp\tlevels\tmoney";
std::string historyLine(const std::string& label, const DayTotals& totals);

// What a reading noted of its files, one line each ("給与明細.txt: no year and month in its
// name, not read"), for the history's standard error.
std::string historyNotesText(const History& history);

}  // namespace mv
