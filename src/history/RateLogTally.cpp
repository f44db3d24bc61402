#include "history/RateLogTally.h"

#include <array>
#include <string>

#include "app/Cp932.h"
#include "measurement/RateLog.h"

namespace mv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int twoDigits(std::string_view text, std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// "mm/dd hh:mm" with the hour and minute a clock shows.
bool readStamp(std::string_view line, RateLogEntry& entry) {
    if (line.size() < 11 || line[2] != '/' || line[5] != ' ' || line[8] != ':') {
        return false;
    }
    for (std::size_t at : {0u, 3u, 6u, 9u}) {
        if (!isDigit(line[at]) || !isDigit(line[at + 1])) {
            return false;
        }
    }
    entry.month = twoDigits(line, 0);
    entry.day = twoDigits(line, 3);
    entry.hour = twoDigits(line, 6);
    entry.minute = twoDigits(line, 9);
    return entry.month >= 1 && entry.month <= 12 && entry.day >= 1 && entry.day <= 31 &&
           entry.hour <= 23 && entry.minute <= 59;
}

// A number as FormatValue writes it: an optional minus, digits (grouped in threes by commas in
// the text form), and exactly `decimals` digits after a point; the value scaled by 10^decimals.
bool readNumber(std::string_view token, int decimals, bool grouped, std::int64_t& value) {
    std::size_t at = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (negative) {
        ++at;
    }
    std::int64_t v = 0;
    int digits = 0;
    int group = 0;  // digits since the last comma
    bool commas = false;
    for (; at < token.size() && token[at] != '.'; ++at) {
        const char c = token[at];
        if (isDigit(c)) {
            if (++digits > 15) {
                return false;
            }
            ++group;
            v = v * 10 + (c - '0');
        } else if (grouped && c == ',' && group > 0 && (commas ? group == 3 : group <= 3)) {
            commas = true;
            group = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || (commas && group != 3)) {
        return false;
    }
    if (decimals > 0) {
        if (at + 1 + static_cast<std::size_t>(decimals) != token.size()) {
            return false;
        }
        for (++at; at < token.size(); ++at) {
            if (!isDigit(token[at])) {
                return false;
            }
            v = v * 10 + (token[at] - '0');
        }
    } else if (at != token.size()) {
        return false;
    }
    value = negative ? -v : v;
    return true;
}

constexpr std::size_t kFields = 8;
constexpr std::array<int, kFields> kDecimals = {0, 2, 0, 2, 0, 1, 2, 2};

// The eight fields after the stamp: " ," before each in the CSV form, spaces in the text form.
bool readFields(std::string_view rest, std::array<std::int64_t, kFields>& values) {
    const std::size_t first = rest.find_first_not_of(' ');
    const bool csv = first != std::string_view::npos && rest[first] == ',';
    std::size_t at = csv ? first + 1 : 0;
    for (std::size_t field = 0; field < kFields; ++field) {
        const std::size_t start = rest.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            return false;
        }
        std::size_t end = rest.find(csv ? ',' : ' ', start);
        if (end == std::string_view::npos) {
            end = rest.size();
        }
        std::string_view token = rest.substr(start, end - start);
        if (csv) {
            token = token.substr(0, token.find_last_not_of(' ') + 1);
        }
        if (!readNumber(token, kDecimals[field], !csv, values[field])) {
            return false;
        }
        // Between two CSV fields stands exactly one comma; the last field ends the line.
        at = end + (csv && field + 1 < kFields ? 1 : 0);
        if (csv && field + 1 < kFields && end == rest.size()) {
            return false;
        }
    }
    return rest.find_first_not_of(' ', at) == std::string_view::npos;
}

const std::string& cp932Header(bool csv) {
    static const std::string text = toCp932(kRateLogTextHeader);
    static const std::string comma = toCp932(kRateLogCsvHeader);
    return csv ? comma : text;
}

}  // namespace

std::optional<RateLogEntry> parseRateLogRecord(std::string_view line) {
    RateLogEntry entry;
    std::array<std::int64_t, kFields> v{};
    if (!readStamp(line, entry) || !readFields(line.substr(11), v)) {
        return std::nullopt;
    }
    entry.level = v[0];
    entry.expHundredths = v[1];
    entry.gainHundredths = v[3];
    entry.moneyGain = v[4];
    entry.minutesTenths = v[5];
    return entry;
}

RateLogTally::Line RateLogTally::add(std::string_view line, HistoryDays& days) {
    const std::optional<RateLogEntry> entry = parseRateLogRecord(line);
    if (!entry) {
        if (line == cp932Header(false) || line == cp932Header(true)) {
            // A header inside the file: it went missing during a run and started again.
            m_previous.reset();
            return Line::Header;
        }
        ++m_skipped;
        return Line::Skipped;
    }
    const CivilDate date{m_period.year + (entry->month < m_period.month ? 1 : 0), entry->month,
                         entry->day};
    if (!validDate(date)) {
        ++m_skipped;
        return Line::Skipped;
    }
    DayTotals gained{entry->minutesTenths, entry->gainHundredths, 0, entry->moneyGain};
    if (m_previous) {
        const std::int64_t levels = entry->level - m_previous->level;
        if (levels > 0 &&
            entry->expHundredths - entry->gainHundredths == m_previous->expHundredths) {
            gained.expHundredths += 10000 * levels;
            gained.levels = levels;
        }
    }
    m_previous = Base{entry->level, entry->expHundredths};
    days[dayNumber(date)] += gained;
    return Line::Record;
}

}  // namespace mv
