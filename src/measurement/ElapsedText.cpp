/*
 * Turns both texts into second counts, floors each to its minute, and splits the difference into
 * days, hours and minutes.
 */
#include "measurement/ElapsedText.h"

#include "app/DateTime.h"

namespace mv {

namespace {

// Rounds down where plain division rounds towards zero: -1 / 60 gives 0, but the floor is -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::optional<std::string> ElapsedText(std::string_view endTime, std::string_view startTime) {
    const auto end = parseDateTimeText(endTime);
    const auto start = parseDateTimeText(startTime);
    if (!end || !start) {
        return std::nullopt;
    }
    // Counted on the clock's whole minutes: 10:00:59 to 10:01:00 is one minute.
    const std::int64_t m = floorDiv(localSeconds(*end), 60) - floorDiv(localSeconds(*start), 60);
    // 1501 minutes give 1 day, 1 hour and 1 minute.
    const std::int64_t days = m / 1440;
    const std::int64_t hours = (m % 1440) / 60;
    const std::int64_t minutes = (m % 1440) % 60;
    return std::to_string(days) + "日 " + std::to_string(hours) + "時 " + std::to_string(minutes) +
           "分間";
}

}  // namespace mv
