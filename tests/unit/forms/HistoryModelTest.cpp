/*
 * Feeds a HistoryModel a handful of days around New Year and checks the sums it makes of them as
 * summary lines, periods, tooltips and a copied table. setHistory() and setToday() supply the
 * input, and setSpan() chooses whether periods are days, weeks or months. The fixed "today" makes
 * each sum independent of the real date. Saving the chart is separate: a static call that needs
 * settings, a picture and a time, but no model.
 */
#include <gtest/gtest.h>

#include "app/Paths.h"
#include "app/TextFile.h"
#include "capture/Picture.h"
#include "config/Settings.h"
#include "forms/HistoryModel.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

DayNumber day(int y, int m, int d) {
    return dayNumber({y, m, d});
}

// A Sunday across New Year, with a day before the week, a day of deaths and a day more than
// twelve months back.
class HistoryModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The four values are tenths of a minute, hundredths of a percent, levels and money: {900,
        // 300, 0, 3} is 90 minutes, 3.00 %, no level and 3 両.
        History h;
        h.days[day(2025, 12, 31)] = {60, 99, 0, 1};
        h.days[day(2026, 10, 15)] = {60, 10, 0, 1};
        h.days[day(2026, 12, 27)] = {600, 500, 0, 10};
        h.days[day(2026, 12, 28)] = {1200, 1000, 1, 20};
        h.days[day(2026, 12, 31)] = {300, -200, 0, 5};
        h.days[day(2027, 1, 1)] = {600, 250, 0, 7};
        h.days[day(2027, 1, 3)] = {900, 300, 0, 3};
        model.setHistory(std::move(h));
        model.setToday(day(2027, 1, 3));
    }
    HistoryModel model;
};

TEST_F(HistoryModelTest, TotalsOfTodayThisWeekFromMondayAndThisMonth) {
    const auto lines = model.summaryLines();
    EXPECT_EQ(lines[0], "今日  経験値 +3.00 %  Lv +0  1時間30分  3 両  時給 2.00 %/h");
    // The week starts on Monday 28 December, so the 27th is left out: 1000 - 200 + 250 + 300 =
    // 1350 is 13.50 %, and 3000 tenths are 5 hours, which makes 2.70 % an hour.
    EXPECT_EQ(lines[1], "今週  経験値 +13.50 %  Lv +1  5時間00分  35 両  時給 2.70 %/h");
    EXPECT_EQ(lines[2], "今月  経験値 +5.50 %  Lv +0  2時間30分  10 両  時給 2.20 %/h");

    // No time was logged, so there is nothing to divide by and the rate is shown as a dash.
    model.setToday(day(2027, 1, 2));  // nothing logged that day
    EXPECT_EQ(model.summaryLines()[0], "今日  経験値 +0.00 %  Lv +0  0時間00分  0 両  時給 -");
}

TEST_F(HistoryModelTest, PeriodsCountBackFromToday) {
    const std::vector<HistoryPeriod> days = model.periods();
    // Thirty days ending today: 27 in December from the 5th, then 3 in January. Index 26 is
    // therefore 31 December, and days without records keep their place with empty totals.
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days.front().label, "12/05");
    EXPECT_EQ(days.back().label, "01/03");
    EXPECT_EQ(days[26].totals, (DayTotals{300, -200, 0, 5}));  // 31 December
    EXPECT_EQ(days[28].totals, DayTotals{});                   // 2 January: no records

    model.setSpan(HistorySpan::Weeks);
    const std::vector<HistoryPeriod> weeks = model.periods();
    ASSERT_EQ(weeks.size(), 12u);
    EXPECT_EQ(model.periodDate(weeks.back()), "2026-12-28");
    EXPECT_EQ(weeks.back().totals, (DayTotals{3000, 1350, 1, 35}));
    EXPECT_EQ(weeks[10].totals, (DayTotals{600, 500, 0, 10}));
    EXPECT_EQ(model.periodTip(weeks.back()),
              "2026-12-28 ～ 2027-01-03\n経験値 +13.50 %  Lv +1\n5時間00分  35 両\n時給 2.70 %/h");

    model.setSpan(HistorySpan::Months);
    const std::vector<HistoryPeriod> months = model.periods();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front().label, "2026/02");  // December 2025 is left out
    EXPECT_EQ(months.back().label, "2027/01");
    // December adds up the 27th, 28th and 31st: 600 + 1200 + 300 = 2100 tenths of a minute and 500
    // + 1000 - 200 = 1300.
    EXPECT_EQ(months[10].totals, (DayTotals{2100, 1300, 1, 35}));
    EXPECT_EQ(months[8].totals, (DayTotals{60, 10, 0, 1}));
}

TEST_F(HistoryModelTest, TheTableCopiesAsTheHistoryPrints) {
    model.setSpan(HistorySpan::Months);
    const std::string text = model.tableText();
    EXPECT_EQ(text.substr(0, text.find('\n')), "date\tminutes\texp\tlevels\tmoney");
    // The newlines on both sides make the search match a whole row, with 2100 tenths printed as
    // 210.0 minutes.
    EXPECT_NE(text.find("\n2026-12\t210.0\t13.00\t1\t35\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n2027-01\t150.0\t5.50\t0\t10\n"));
    EXPECT_EQ(model.tableRows().back(),
              (std::array<std::string, 5>{"2027-01", "150.0", "5.50", "0", "10"}));
}

TEST_F(HistoryModelTest, TheChartIsSavedAsPngInTheScreenshotsFolder) {
    test::TestFolder folder;
    Settings settings;
    settings.SaveFolder = folder.path();
    const Result<std::string> saved =
        HistoryModel::saveChartImage(settings, Picture(PixelBlock(3, 2)), {2027, 1, 3, 12, 34, 56});
    ASSERT_TRUE(saved.ok()) << saved.error().description;
    EXPECT_EQ(saved.value(), joinPath(joinPath(folder.path(), "ss"), "History_20270103123456.png"));
    const auto bytes = readFileBytes(saved.value());
    ASSERT_TRUE(bytes.ok());
    // A PNG file starts with one byte that is not text, then these three letters.
    EXPECT_EQ(bytes.value().substr(1, 3), "PNG");

    // A file where the screenshots' folder belongs.
    settings.SaveFolder = joinPath(folder.path(), "busy");
    ASSERT_TRUE(MakeFolder(settings.SaveFolder).ok());
    // A plain file now has the name "ss", so the folder cannot be made and the save has to return
    // an error.
    ASSERT_TRUE(writeLine(joinPath(settings.SaveFolder, "ss"), "x", LineMode::Create).ok());
    EXPECT_FALSE(
        HistoryModel::saveChartImage(settings, Picture(PixelBlock(3, 2)), {2027, 1, 3}).ok());
}

}  // namespace
}  // namespace mv
