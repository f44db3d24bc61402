/*
 * Adds up the days of the rate logs into the bars, tips, totals and table of a history window.
 * periods is the common source: from m_today and m_span it builds a fixed number of spans, each
 * summed by sumDays, and chartInput, tableRows and tableText turn that list into their own forms.
 * summaryLines ignores the span and counts from m_today alone. Nothing is cached, so a new
 * history, day or span shows at the next call.
 */
#include "forms/HistoryModel.h"

#include <cstdio>

#include "app/FormatValue.h"
#include "app/Paths.h"
#include "history/HistoryText.h"
#include "screenshot/ImageFile.h"
#include "screenshot/SaveWindowImage.h"

namespace mv {

namespace {

DayNumber mondayOf(DayNumber day) {
    return day - weekdayFromMonday(day);
}

DayNumber firstOfMonth(DayNumber day) {
    CivilDate date = civilDate(day);
    date.day = 1;
    return dayNumber(date);
}

// The first day of the month `back` months before day's.
DayNumber monthBefore(DayNumber day, int back) {
    CivilDate date = civilDate(day);
    // Months are counted from year 0 so that the turn of a year needs no special case: January
    // 2026 with back 1 gives 24311, which is year 2025 and month 12. A back of -1 gives the next
    // month, which periods uses.
    int months = date.year * 12 + (date.month - 1) - back;
    return dayNumber({months / 12, months % 12 + 1, 1});
}

std::string twoNumbers(const char* format, int a, int b) {
    char text[16];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string grouped(std::int64_t value) {
    std::string text = FormatValue(value, 0, 0);
    // Blanks around the number are cut at both ends. The text must hold at least one other
    // character, or substr would throw.
    return text.substr(text.find_first_not_of(' '),
                       text.find_last_not_of(' ') - text.find_first_not_of(' ') + 1);
}

// "3時間05分" of the whole minutes logged.
std::string hoursText(std::int64_t minutesTenths) {
    // Tenths are dropped, not rounded: 1857 tenths are 185 minutes, shown as 3時間05分.
    const std::int64_t minutes = minutesTenths / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%lld時間%02d分", static_cast<long long>(minutes / 60),
                  static_cast<int>(minutes % 60));
    return text;
}

std::string signedPercent(std::int64_t hundredths) {
    return (hundredths >= 0 ? "+" : "") + scaledText(hundredths, 2) + " %";
}

// Percent per hour of logging; "-" without any time logged.
std::string ratePerHour(const DayTotals& t) {
    if (t.minutesTenths <= 0) {
        return "-";
    }
    // hundredths of a percent × 600 tenths per hour, to hundredths again, rounded.
    const std::int64_t numerator = t.expHundredths * 600;
    // Integer division cuts towards zero, so half the divisor is added with the numerator's sign
    // to round gains and losses alike: 12.50 % in 90 minutes is (1250 × 600 + 450) / 900 = 833,
    // shown as 8.33.
    const std::int64_t rate =
        (numerator + (numerator >= 0 ? t.minutesTenths / 2 : -t.minutesTenths / 2)) /
        t.minutesTenths;
    return scaledText(rate, 2) + " %/h";
}

}  // namespace

DayTotals sumDays(const HistoryDays& days, DayNumber first, DayNumber last) {
    DayTotals sum;
    // Days without a record have no entry and are simply passed over; a last before first gives
    // empty totals.
    for (auto it = days.lower_bound(first); it != days.end() && it->first <= last; ++it) {
        sum += it->second;
    }
    return sum;
}

std::vector<HistoryPeriod> HistoryModel::periods() const {
    std::vector<HistoryPeriod> out;
    const HistoryDays& days = m_history.days;
    switch (m_span) {
        case HistorySpan::Days:
            for (int back = kDays - 1; back >= 0; --back) {
                const DayNumber day = m_today - back;
                const CivilDate date = civilDate(day);
                out.push_back(
                    {day, twoNumbers("%02d/%02d", date.month, date.day), sumDays(days, day, day)});
            }
            break;
        case HistorySpan::Weeks:
            for (int back = kWeeks - 1; back >= 0; --back) {
                const DayNumber monday = mondayOf(m_today) - 7 * back;
                const CivilDate date = civilDate(monday);
                out.push_back({monday, twoNumbers("%02d/%02d", date.month, date.day),
                               sumDays(days, monday, monday + 6)});
            }
            break;
        case HistorySpan::Months:
            for (int back = kMonths - 1; back >= 0; --back) {
                const DayNumber first = monthBefore(m_today, back);
                // The month after first, so that next - 1 is the month's last day whatever its
                // length; for the current month back - 1 is -1.
                const DayNumber next = monthBefore(m_today, back - 1);
                const CivilDate date = civilDate(first);
                out.push_back({first, twoNumbers("%04d/%02d", date.year, date.month),
                               sumDays(days, first, next - 1)});
            }
            break;
    }
    return out;
}

HistoryChartInput HistoryModel::chartInput(int width, int height, int textWidth,
                                           int textHeight) const {
    HistoryChartInput in;
    for (const HistoryPeriod& p : periods()) {
        // The three lists get one entry per period and must stay in step, as the index alone ties
        // them together. Logged time becomes hours, 900 tenths of a minute being 1.5.
        in.experience.push_back(static_cast<double>(p.totals.expHundredths) / 100.0);
        in.hours.push_back(static_cast<double>(p.totals.minutesTenths) / 600.0);
        in.labels.push_back(p.label);
    }
    in.width = width;
    in.height = height;
    in.textWidth = textWidth;
    in.textHeight = textHeight;
    return in;
}

std::string HistoryModel::periodDate(const HistoryPeriod& p) const {
    const std::string date = isoDateText(p.first);
    // A month's first day 2026-12-01 is cut to 2026-12.
    return m_span == HistorySpan::Months ? date.substr(0, 7) : date;
}

std::string HistoryModel::periodTip(const HistoryPeriod& p) const {
    std::string title = periodDate(p);
    if (m_span == HistorySpan::Weeks) {
        title += " ～ " + isoDateText(p.first + 6);
    }
    const DayTotals& t = p.totals;
    return title + "\n経験値 " + signedPercent(t.expHundredths) + "  Lv +" +
           std::to_string(t.levels) + "\n" + hoursText(t.minutesTenths) + "  " + grouped(t.money) +
           " 両\n時給 " + ratePerHour(t);
}

std::array<std::string, 3> HistoryModel::summaryLines() const {
    const HistoryDays& days = m_history.days;
    // Week and month end at m_today here, whereas periods sums them to their last day. The week
    // may start in the month before, so its total can exceed the month's.
    const std::array<std::pair<const char*, DayTotals>, 3> totals = {{
        {"今日", sumDays(days, m_today, m_today)},
        {"今週", sumDays(days, mondayOf(m_today), m_today)},
        {"今月", sumDays(days, firstOfMonth(m_today), m_today)},
    }};
    std::array<std::string, 3> lines;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const DayTotals& t = totals[i].second;
        lines[i] = std::string(totals[i].first) + "  経験値 " + signedPercent(t.expHundredths) +
                   "  Lv +" + std::to_string(t.levels) + "  " + hoursText(t.minutesTenths) + "  " +
                   grouped(t.money) + " 両  時給 " + ratePerHour(t);
    }
    return lines;
}

const std::array<const char*, 5>& HistoryModel::tableHeads() {
    static const std::array<const char*, 5> heads = {"日付", "時間(分)", "経験値(%)", "Lv",
                                                     "獲得両"};
    return heads;
}

std::vector<std::array<std::string, 5>> HistoryModel::tableRows() const {
    std::vector<std::array<std::string, 5>> rows;
    for (const HistoryPeriod& p : periods()) {
        const DayTotals& t = p.totals;
        // Money stays plain digits here, without the grouping that periodTip and summaryLines
        // apply.
        rows.push_back({periodDate(p), scaledText(t.minutesTenths, 1),
                        scaledText(t.expHundredths, 2), std::to_string(t.levels),
                        std::to_string(t.money)});
    }
    return rows;
}

std::string HistoryModel::tableText() const {
    std::string text = std::string(kHistoryHeader) + "\n";
    for (const HistoryPeriod& p : periods()) {
        text += historyLine(periodDate(p), p.totals) + "\n";
    }
    return text;
}

std::string HistoryModel::notesText() const {
    return historyNotesText(m_history);
}

Result<std::string> HistoryModel::saveChartImage(const Settings& settings, const Picture& chart,
                                                 const LocalTime& now) {
    const std::string folder = screenshotFolder(settings);
    // The folder is made when first needed; a failure to make it is returned before any image is
    // written.
    if (!FileExists(folder)) {
        if (Status made = MakeFolder(folder); !made) {
            return made.error();
        }
    }
    // The parts are joined without a separator, so the folder text must already end in one.
    const std::string path = folder + "History" + screenshotStamp(now) + ".png";
    if (Status saved = SavePngFile(chart, path); !saved) {
        return saved.error();
    }
    return path;
}

}  // namespace mv
