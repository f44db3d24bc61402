#include "history/RateLogName.h"

#include <algorithm>

namespace mv {

namespace {

constexpr std::string_view kMonthMark = "月";

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

bool hasRateLogExtension(std::string_view fileName) {
    return fileName.ends_with(".txt") || fileName.ends_with(".csv");
}

std::optional<RateLogPeriod> rateLogPeriod(std::string_view fileName) {
    if (!hasRateLogExtension(fileName)) {
        return std::nullopt;
    }
    std::string_view stem = fileName.substr(0, fileName.size() - 4);
    std::string_view date;
    if (stem.ends_with(kMonthMark)) {
        stem.remove_suffix(kMonthMark.size());
        if (stem.size() < 6) {
            return std::nullopt;
        }
        date = stem.substr(stem.size() - 6);
    } else {
        if (stem.size() < 12) {
            return std::nullopt;
        }
        date = stem.substr(stem.size() - 12);
        if (allDigits(date) &&
            (number(date.substr(6, 2)) < 1 || number(date.substr(6, 2)) > 31 ||
             number(date.substr(8, 2)) > 23 || number(date.substr(10, 2)) > 59)) {
            return std::nullopt;
        }
    }
    if (!allDigits(date)) {
        return std::nullopt;
    }
    const RateLogPeriod period{number(date.substr(0, 4)), number(date.substr(4, 2))};
    if (period.month < 1 || period.month > 12) {
        return std::nullopt;
    }
    return period;
}

}  // namespace mv
