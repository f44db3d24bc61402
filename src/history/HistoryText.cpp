#include "history/HistoryText.h"

#include <cstdio>

namespace mv {

std::string scaledText(std::int64_t value, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % scale);
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string isoDateText(DayNumber day) {
    const CivilDate date = civilDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string historyLine(const std::string& label, const DayTotals& totals) {
    return label + '\t' + scaledText(totals.minutesTenths, 1) + '\t' +
           scaledText(totals.expHundredths, 2) + '\t' + std::to_string(totals.levels) + '\t' +
           std::to_string(totals.money);
}

std::string historyNotesText(const History& history) {
    std::string text;
    for (const HistoryFileNote& note : history.notes) {
        if (note.undated) {
            text += note.fileName + ": no year and month in its name, not read\n";
            continue;
        }
        if (note.skippedLines > 0) {
            text += note.fileName + ": " + std::to_string(note.skippedLines) +
                    (note.skippedLines == 1 ? " line" : " lines") + " skipped, not records\n";
        }
        if (note.unreadable) {
            text += note.fileName + ": could not be read to its end\n";
        }
    }
    return text;
}

}  // namespace mv
