#pragma once

#include <string>
#include <vector>

namespace mv {

// The history window's bar chart as plain geometry, in pixels of the chart's area: the
// experience of each period as a bar on the left axis (below the zero line for a period that
// lost more than it gained), the hours logged as a line of points on an axis of their own at
// the right, and the axes' scale labels. A widget paints it; hover asks barAt.
struct ChartBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool contains(double x, double y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartTick {
    double position = 0;  // y for the value axes, x for the period labels
    std::string label;
};

struct HistoryChartInput {
    std::vector<double> experience;   // percent per period, oldest first
    std::vector<double> hours;        // hours logged per period
    std::vector<std::string> labels;  // the periods' short names under the bars
    int width = 0;                    // the chart's area in pixels
    int height = 0;
    int textWidth = 7;  // a half-width character, for the margins the labels need
    int textHeight = 14;
};

struct HistoryChart {
    ChartBox plot;                     // the area inside the axes
    double zeroY = 0;                  // the experience axis' zero line
    std::vector<ChartBox> bars;        // one per period
    std::vector<ChartBox> columns;     // the column of each period, for hovering
    std::vector<ChartPoint> hours;     // one per period
    std::vector<ChartTick> expTicks;   // left axis, "%"
    std::vector<ChartTick> hourTicks;  // right axis, hours
    std::vector<ChartTick> periodTicks;
    std::string expTitle = "経験値 (%)";
    std::string hourTitle = "時間";

    // The period under a point, or -1.
    int barAt(double x, double y) const;
};

HistoryChart layoutHistoryChart(const HistoryChartInput& input);

}  // namespace mv
