#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "history/DayTotals.h"
#include "history/RateLogTally.h"

namespace mv {

// Today's experience for the status line: the rate logs as they stood when logging started,
// plus the records this run has made since, each counted as the history counts it. The day is
// asked for each time, so the total starts again at midnight.
class TodayTotal {
  public:
    // A run starts: the logs that can hold days of the twelve months up to today are read.
    void start(const std::string& logFolder, DayNumber today);
    // A record of the run; loggingStamp ("yyyymmddhhmm") tells the year of its file.
    void add(const std::string& record, const std::string& loggingStamp);
    // Hundredths of a percent gained on that day.
    std::int64_t experience(DayNumber day) const;

  private:
    HistoryDays m_logged;
    HistoryDays m_run;
    std::string m_runStamp;
    std::optional<RateLogTally> m_runTally;
};

// "今日 +1.25 %" (a day of deaths goes below zero: "今日 -0.50 %").
std::string todayText(std::int64_t hundredths);

}  // namespace mv
