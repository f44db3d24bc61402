/*
 * Writes LocalTime values as fixed-width text, reads the full stamp back, and turns them into day
 * and second counts. The Clock overload of NowText reads the clock once and hands the result to
 * the other overload. localSeconds builds on localDays, so both count from the same day.
 */
#include "app/DateTime.h"

#include <chrono>
#include <cstdio>

namespace mv {

std::string NowText(const LocalTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

std::string NowText(Clock& clock) {
    return NowText(clock.localTime());
}

std::optional<LocalTime> parseDateTimeText(std::string_view text) {
    static constexpr std::string_view kShape = "0000/00/00 00:00:00";
    if (text.size() != kShape.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape stands for any digit and every other character for itself. A month
        // padded with a blank instead of a zero is therefore refused, and number() below meets
        // digits only.
        if ((kShape[i] == '0') != digit || (kShape[i] != '0' && text[i] != kShape[i])) {
            return std::nullopt;
        }
    }
    auto number = [&](std::size_t pos, std::size_t len) {
        int v = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    LocalTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    // Plain digits cannot give a negative value, so the time fields need only an upper bound;
    // month and day must also not be 00.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string loggingStampText(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

std::string lineStampText(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", t.month, t.day, t.hour, t.minute);
    return text;
}

std::int64_t localDays(const LocalTime& t) {
    using namespace std::chrono;
    const sys_days day =
        year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day);
    return day.time_since_epoch().count();
}

std::int64_t localSeconds(const LocalTime& t) {
    // localDays returns 64 bits, which keeps the product from overflowing int. 1970/01/02 00:00:15
    // gives 86415.
    return localDays(t) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace mv
