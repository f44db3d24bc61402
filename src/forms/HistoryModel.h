#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/Error.h"
#include "history/HistoryChart.h"
#include "history/HistoryReader.h"
#include "platform/Clock.h"

namespace mv {

class Picture;
struct Settings;

enum class HistorySpan { Days, Weeks, Months };

// One bar of the chart and one row of the table: a day, a calendar week (Monday to Sunday) or
// a month.
struct HistoryPeriod {
    DayNumber first = 0;
    std::string label;  // under its bar: "12/31", "12/28", "2026/12"
    DayTotals totals;
};

// The "記録を見る" window's behaviour: the rate logs as read, the span shown and what the
// chart, the totals and the table show of it. The widget reads the logs (in the background),
// hands the result in, and paints what this says.
class HistoryModel {
  public:
    static constexpr int kDays = 30;
    static constexpr int kWeeks = 12;
    static constexpr int kMonths = 12;

    void setHistory(History history) { m_history = std::move(history); }
    const History& history() const { return m_history; }
    // The day the window counts back from.
    void setToday(DayNumber today) { m_today = today; }
    void setSpan(HistorySpan span) { m_span = span; }
    HistorySpan span() const { return m_span; }

    // Oldest first, the current day, week or month last; periods without records are there
    // with nothing in them.
    std::vector<HistoryPeriod> periods() const;
    HistoryChartInput chartInput(int width, int height, int textWidth, int textHeight) const;
    // The period's first day, "yyyy-mm-dd" (the Monday of a week), or its month "yyyy-mm".
    std::string periodDate(const HistoryPeriod& period) const;
    // What hovering a bar shows.
    std::string periodTip(const HistoryPeriod& period) const;

    // "今日", "今週" and "今月": experience, levels, hours, money and the rate per hour logged.
    std::array<std::string, 3> summaryLines() const;

    // The table's heads and its rows, and the whole of it as tab-separated text to copy.
    static const std::array<const char*, 5>& tableHeads();
    std::vector<std::array<std::string, 5>> tableRows() const;
    std::string tableText() const;

    // What the reading noted of the log folder's files, for the window's foot.
    std::string notesText() const;

    // "画像保存": the chart as PNG into the screenshots' folder, "History_yyyymmddhhmmss.png"
    // by the time it is saved; the path written.
    static Result<std::string> saveChartImage(const Settings& settings, const Picture& chart,
                                              const LocalTime& now);

  private:
    History m_history;
    DayNumber m_today = 0;
    HistorySpan m_span = HistorySpan::Days;
};

// Totals of the days first to last, both included.
DayTotals sumDays(const HistoryDays& days, DayNumber first, DayNumber last);

}  // namespace mv
