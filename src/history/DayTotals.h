#pragma once

#include <cstdint>
#include <map>

namespace mv {

// A calendar day as a count of days since 1 January 1970 (as localDays counts).
using DayNumber = std::int64_t;

// What the rate logs hold for one day (or a week, a month): exact sums of the records' fields
// in the units they are written in.
struct DayTotals {
    std::int64_t minutesTenths = 0;  // "経過(分)", tenths of a minute
    std::int64_t expHundredths = 0;  // experience gained, hundredths of a percent
    std::int64_t levels = 0;
    std::int64_t money = 0;  // "獲得両"

    DayTotals& operator+=(const DayTotals& other) {
        minutesTenths += other.minutesTenths;
        expHundredths += other.expHundredths;
        levels += other.levels;
        money += other.money;
        return *this;
    }
    bool operator==(const DayTotals&) const = default;
};

// The days that have records, oldest first.
using HistoryDays = std::map<DayNumber, DayTotals>;

struct CivilDate {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
};

// Nothing for a date the calendar does not have (13th months, 30 February, 29 February of a
// common year).
bool validDate(const CivilDate& date);
DayNumber dayNumber(const CivilDate& date);
CivilDate civilDate(DayNumber day);
// 0 for Monday up to 6 for Sunday.
int weekdayFromMonday(DayNumber day);

}  // namespace mv
