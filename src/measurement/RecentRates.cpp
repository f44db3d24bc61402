/*
 * Keeps the measured intervals of up to a day, sums those inside a window into rates, and words
 * the result for the status line. The evaluation's intervals enter through add, which also trims
 * the old ones; figures only reads them, so different windows can be asked of the same data.
 * Experience and money carry separate gains and seconds, because a level-up or an unread money
 * value affects just one of them.
 */
#include "measurement/RecentRates.h"

#include <cstdio>
#include <cstdlib>

namespace mv {
namespace {

constexpr Fixed kFullLevel = Fixed::fromInt(100);
constexpr std::int64_t kSecondsPerHour = 3600;

// "6.00", "-0.5": plain decimals, no grouping.
std::string decimalText(Fixed v, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Works on a whole number of the last decimal's units: -0.5 with one decimal becomes -5,
    // printed as sign, 0 and 5. The sign is written apart because -5 / 10 is 0 and would lose it.
    // decimals must be at least 1, as the point is always printed.
    const std::int64_t units = (v * Fixed::fromInt(scale)).roundHalfEven();
    const std::int64_t magnitude = std::llabs(units);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%0*lld", units < 0 ? "-" : "",
                  static_cast<long long>(magnitude / scale), decimals,
                  static_cast<long long>(magnitude % scale));
    return buffer;
}

}  // namespace

void RecentRates::add(const MeasuredInterval& interval) {
    MeasuredInterval kept = interval;
    if (interval.levelUp) {
        // The estimate starts again from the new level's first reading: what was gained on the
        // level before, and the interval that crossed into the new one, no longer count.
        for (MeasuredInterval& older : m_intervals) {
            older.expGain = Fixed();
            older.expSeconds = 0;
        }
        kept.expGain = Fixed();
        kept.expSeconds = 0;
    }
    m_intervals.push_back(kept);
    const std::int64_t oldest = interval.endSeconds - std::int64_t{kLongestWindowMinutes} * 60;
    // Trimming from the front relies on intervals being added in order of endSeconds.
    while (!m_intervals.empty() && m_intervals.front().endSeconds <= oldest) {
        m_intervals.pop_front();
    }
}

RecentFigures RecentRates::figures(std::int64_t nowSeconds, int windowMinutes,
                                   Fixed currentExp) const {
    const std::int64_t from = nowSeconds - std::int64_t{windowMinutes} * 60;
    Fixed expGain;
    Fixed moneyGain;
    std::int64_t expSeconds = 0;
    std::int64_t moneySeconds = 0;
    for (const MeasuredInterval& interval : m_intervals) {
        // An interval counts whole or not at all, by its end: with from at 6400, one ending at
        // 6400 is out and one ending at 6401 is in, even if it began earlier.
        if (interval.endSeconds <= from) {
            continue;
        }
        expGain += interval.expGain;
        expSeconds += interval.expSeconds;
        moneyGain += interval.moneyGain;
        moneySeconds += interval.moneySeconds;
    }

    RecentFigures figures;
    // After a level-up the seconds start again from 0, so there is no rate until 600 new ones are
    // measured.
    if (expSeconds >= kMinimumSeconds && expGain > Fixed()) {
        const Fixed rate = expGain * Fixed::fromInt(kSecondsPerHour) / Fixed::fromInt(expSeconds);
        // A tiny gain over a long time can come out as zero in fixed point, and the rate is a
        // divisor below.
        if (rate > Fixed()) {
            figures.expRate = rate;
            const Fixed remaining = kFullLevel - currentExp;
            // At 40 % and 6 % per hour: 60 * 60 / 6 = 600 minutes.
            figures.minutesToNextLevel = (remaining * Fixed::fromInt(60) / rate).roundHalfEven();
        }
    }
    // Unlike experience, money needs no gain above zero: a loss gives a negative rate.
    if (moneySeconds >= kMinimumSeconds) {
        // Money is counted in thousands, as the evaluation's own money rate.
        figures.moneyRate = moneyGain * Fixed::fromRaw(36000) / Fixed::fromInt(moneySeconds);
    }
    return figures;
}

std::vector<std::string> statusLineParts(const RecentFigures& figures, int windowMinutes,
                                         bool moneyScan) {
    if (!figures.expRate || !figures.minutesToNextLevel) {
        return {"計測中…"};
    }
    const std::int64_t minutes = *figures.minutesToNextLevel;
    char duration[48];
    std::snprintf(duration, sizeof duration, "約%lld時間%02lld分",
                  static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    std::string rates =
        "直近" + std::to_string(windowMinutes) + "分 " + decimalText(*figures.expRate, 2) + " %/h";
    // Intervals measured while money reading was on can still yield a rate after it is switched
    // off, hence both tests.
    if (moneyScan && figures.moneyRate) {
        rates += "  " + decimalText(*figures.moneyRate, 1) + " k両/h";
    }
    return {std::string("次のLvまで ") + duration, rates};
}

std::string joinStatusLine(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) {
        line += (line.empty() ? "" : "  ") + part;
    }
    return line;
}

std::string formatStatusLine(const RecentFigures& figures, int windowMinutes, bool moneyScan) {
    return joinStatusLine(statusLineParts(figures, windowMinutes, moneyScan));
}

}  // namespace mv
