#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/Fixed.h"

namespace mv {

// One measured interval, as the evaluation computed it: the gains and the seconds they took.
// Idle intervals never become one (the evaluation drops them from the rates), so they are not
// counted here either.
struct MeasuredInterval {
    std::int64_t endSeconds = 0;  // the reading's time, whole seconds of the tick counter
    Fixed expGain;                // percent of a level
    std::int64_t expSeconds = 0;
    Fixed moneyGain;
    std::int64_t moneySeconds = 0;  // 0 when money was not read for this interval
    bool levelUp = false;           // the reading is the first of a new level
};

// The rates over a recent window (the last N minutes) and the time they leave to the next
// level. A rate needs 10 minutes of measured time in the window and a gain above zero.
struct RecentFigures {
    std::optional<Fixed> expRate;    // percent per hour
    std::optional<Fixed> moneyRate;  // thousands per hour
    std::optional<std::int64_t> minutesToNextLevel;
};

class RecentRates {
  public:
    static constexpr std::int64_t kMinimumSeconds = 600;
    static constexpr int kLongestWindowMinutes = 1440;

    // A new base: the start of logging or a change of character.
    void restart() { m_intervals.clear(); }
    void add(const MeasuredInterval& interval);

    // currentExp is the experience now, in percent of the level.
    RecentFigures figures(std::int64_t nowSeconds, int windowMinutes, Fixed currentExp) const;

  private:
    std::deque<MeasuredInterval> m_intervals;
};

// The status line's parts: "次のLvまで 約10時間00分" and "直近60分 6.00 %/h  12.3 k両/h", the
// money figure only while money reading is on; "計測中…" alone while the window holds too little.
std::vector<std::string> statusLineParts(const RecentFigures& figures, int windowMinutes,
                                         bool moneyScan);
// The parts on one line, two blanks apart, as the status line shows them.
std::string joinStatusLine(const std::vector<std::string>& parts);
std::string formatStatusLine(const RecentFigures& figures, int windowMinutes, bool moneyScan);

}  // namespace mv
