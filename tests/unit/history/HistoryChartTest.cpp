/*
 * Lays out small history charts and checks the resulting geometry, with no drawing involved. One
 * test covers bars, the hours line, axis labels and hit testing; the other covers how period
 * labels are thinned when columns are narrow.
 */
#include <gtest/gtest.h>

#include "history/HistoryChart.h"

namespace mv {
namespace {

TEST(HistoryChartTest, BarsStandOnZeroAndHoursOnTheirOwnAxis) {
    HistoryChartInput in;
    in.experience = {2, -2, 0, 6};
    in.hours = {1, 0, 2, 4};
    in.labels = {"a", "b", "c", "d"};
    in.width = 400;
    in.height = 200;
    const HistoryChart chart = layoutHistoryChart(in);
    ASSERT_EQ(chart.bars.size(), 4u);
    EXPECT_DOUBLE_EQ(chart.bars[0].top + chart.bars[0].height, chart.zeroY);
    EXPECT_DOUBLE_EQ(chart.bars[1].top, chart.zeroY);  // a loss hangs below the zero line
    EXPECT_GT(chart.bars[1].height, 0);
    EXPECT_DOUBLE_EQ(chart.bars[2].height, 0);
    EXPECT_DOUBLE_EQ(chart.bars[3].top, chart.plot.top);  // the highest bar reaches the top
    // Hours scale by themselves: 4 hours reaches the same height as 6 on the experience axis, and
    // 0 hours sits on the plot's bottom edge instead of the zero line.
    EXPECT_DOUBLE_EQ(chart.hours[3].y, chart.plot.top);
    EXPECT_DOUBLE_EQ(chart.hours[1].y, chart.plot.top + chart.plot.height);
    EXPECT_EQ(chart.expTicks.front().label, "-2");  // steps of 2 over -2 to 6
    EXPECT_EQ(chart.expTicks.back().label, "6");
    EXPECT_EQ(chart.hourTicks.back().label, "4");

    const ChartBox& third = chart.columns[2];
    // The hit area is the column, not the bar: the third bar has no height, yet a point near the
    // plot's top finds index 2. Points outside the plot give -1.
    EXPECT_EQ(chart.barAt(third.left + third.width / 2, chart.plot.top + 1), 2);
    EXPECT_EQ(chart.barAt(chart.plot.left - 1, chart.zeroY), -1);
    EXPECT_EQ(chart.barAt(third.left + 1, chart.plot.top - 1), -1);
}

TEST(HistoryChartTest, CrowdedLabelsAreThinnedFromTheNewestBack) {
    HistoryChartInput in;
    for (int i = 0; i < 30; ++i) {
        in.experience.push_back(1);
        in.hours.push_back(1);
        in.labels.push_back("12/" + std::to_string(10 + i));
    }
    in.width = 300;
    in.height = 150;
    const HistoryChart chart = layoutHistoryChart(in);
    // At least two ticks must exist before the gap between the first two is read.
    ASSERT_GT(chart.periodTicks.size(), 1u);
    EXPECT_LT(chart.periodTicks.size(), 30u);
    EXPECT_EQ(chart.periodTicks.back().label, "12/39");
    const double gap = chart.periodTicks[1].position - chart.periodTicks[0].position;
    EXPECT_GE(gap, 6 * in.textWidth);  // five characters and a space
}

}  // namespace
}  // namespace mv
