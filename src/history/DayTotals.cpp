#include "history/DayTotals.h"

#include <chrono>

namespace mv {

namespace {

std::chrono::year_month_day ymd(const CivilDate& date) {
    return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
           std::chrono::day{static_cast<unsigned>(date.day)};
}

}  // namespace

bool validDate(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 && ymd(date).ok();
}

DayNumber dayNumber(const CivilDate& date) {
    return std::chrono::sys_days(ymd(date)).time_since_epoch().count();
}

CivilDate civilDate(DayNumber day) {
    const std::chrono::year_month_day d{std::chrono::sys_days(std::chrono::days(day))};
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

int weekdayFromMonday(DayNumber day) {
    // 1 January 1970 was a Thursday.
    return static_cast<int>(((day % 7) + 7 + 3) % 7);
}

}  // namespace mv
