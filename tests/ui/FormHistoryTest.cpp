/*
 * Follows the history window from log file to screen: records are written in the log's text
 * layout, the window reads them in the background, and the test waits for the totals before it
 * looks at the table, the month span, the chart's tooltip and a refresh. File name and records
 * take their date from the run's virtual clock, so they fall on the day the window calls today.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <cstdio>

#include "QtApp.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "support/UiFixture.h"
#include "ui/FormHistory.h"

namespace mv {
namespace {

// A record of the text form at hh:mm of the clock's day.
std::string record(const LocalTime& t, int hour, const char* gain) {
    char line[200];
    // Only the date, the hour and gain vary. The fixed columns add up over the records: two of
    // them give 2 x 100 = 200 両 and 2 x 60.0 minutes, the 2時間00分 expected below.
    std::snprintf(line, sizeof line,
                  "%02d/%02d %02d:00  %6s  %11s  %16s  %11s  %17s  %9s  %13s  %14s ", t.month,
                  t.day, hour, "10", "50.00", "0", gain, "100", "60.0", "1.00", "1.00");
    return line;
}

TEST(FormHistory, ShowsTheLogsReadInTheBackgroundAndSwitchesSpans) {
    test::qtApp();
    test::FakeRun run;
    const LocalTime today = run.clock.localTime();
    char name[32];
    // In UTF-8 the name takes 12 + 4 + 2 + 3 + 4 = 25 bytes and a terminator, which fits the 32.
    std::snprintf(name, sizeof name, "給与明細%04d%02d月.txt", today.year, today.month);
    const std::string log = joinPath(joinPath(run.folder, "log"), name);
    ASSERT_TRUE(MakeFolder(joinPath(run.folder, "log")).ok());
    ASSERT_TRUE(appendLine(log, record(today, 10, "1.25")).ok());
    ASSERT_TRUE(appendLine(log, record(today, 11, "2.00")).ok());

    FormHistory window(run.app);
    EXPECT_FALSE(window.isModal());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblHistory"));
    auto* todayLabel = window.findChild<QLabel*>(QStringLiteral("lblToday"));
    ASSERT_TRUE(table && todayLabel);
    // Polls while events keep running, since the reading ends some time after the constructor
    // returns; 1.25 + 2.00 makes the 3.25.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return todayLabel->text().contains(QStringLiteral("+3.25 %")); }, 5000))
        << todayLabel->text().toStdString();
    EXPECT_EQ(todayLabel->text().toStdString(),
              "今日  経験値 +3.25 %  Lv +0  2時間00分  200 両  時給 1.63 %/h");  // 1.625 rounded
                                                                                 // away from zero
    EXPECT_FALSE(window.findChild<QProgressBar*>()->isVisible());
    // The row count is the span's fixed length, not the number of days with records, of which
    // there is one here.
    ASSERT_EQ(table->rowCount(), HistoryModel::kDays);
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("3.25"));  // newest first

    window.findChild<QRadioButton*>(QStringLiteral("optMonths"))->setChecked(true);
    EXPECT_EQ(table->rowCount(), HistoryModel::kMonths);
    EXPECT_EQ(window.model().span(), HistorySpan::Months);

    // Hovering the newest bar tells its values.
    window.resize(720, 600);
    window.show();
    auto* chart = window.findChild<HistoryChartWidget*>();
    ASSERT_TRUE(chart);
    const QFontMetrics metrics(chart->font());
    // Repeats the layout from the chart's own size and font, so the pointer finds the bar whatever
    // font the system has. Columns run from oldest to newest, the reverse of the table, hence
    // back().
    const HistoryChart layout = layoutHistoryChart(
        window.model().chartInput(chart->width(), chart->height(),
                                  metrics.horizontalAdvance(QLatin1Char('0')), metrics.height()));
    const ChartBox& newest = layout.columns.back();
    const QPoint at(static_cast<int>(newest.left + newest.width / 2),
                    static_cast<int>(newest.top + newest.height / 2));
    QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &help);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("経験値 +3.25 %")))
        << QToolTip::text().toStdString();

    // A record written since: the window reads the logs again.
    ASSERT_TRUE(appendLine(log, record(today, 12, "0.75")).ok());
    // The total becomes 3.25 + 0.75 = 4.00, so a second reading replaces the first and counts no
    // record twice.
    window.refresh();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return todayLabel->text().contains(QStringLiteral("+4.00 %")); }, 5000))
        << todayLabel->text().toStdString();
}

}  // namespace
}  // namespace mv
