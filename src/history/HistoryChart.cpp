#include "history/HistoryChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mv {

namespace {

constexpr int kTicks = 5;  // at most this many steps on a value axis

// A step of 1, 2 or 5 times a power of ten that covers span in at most kTicks steps.
double niceStep(double span) {
    if (span <= 0) {
        return 1;
    }
    const double raw = span / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

std::string tickText(double value, double step) {
    char text[32];
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

int HistoryChart::barAt(double x, double y) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].contains(x, y)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

HistoryChart layoutHistoryChart(const HistoryChartInput& in) {
    HistoryChart chart;
    const double left = in.textWidth * 8;
    const double right = in.textWidth * 7;
    const double top = in.textHeight * 2;
    const double bottom = in.textHeight * 2;
    chart.plot = {left, top, std::max(0.0, in.width - left - right),
                  std::max(0.0, in.height - top - bottom)};
    const ChartBox& p = chart.plot;

    // The experience axis always holds zero, and at least one percent.
    double low = 0;
    double high = 1;
    for (double e : in.experience) {
        low = std::min(low, e);
        high = std::max(high, e);
    }
    const double expStep = niceStep(high - low);
    low = std::floor(low / expStep) * expStep;
    high = std::ceil(high / expStep) * expStep;
    auto expY = [&](double v) { return p.top + p.height * (high - v) / (high - low); };
    chart.zeroY = expY(0);
    for (double v = low; v <= high + expStep / 2; v += expStep) {
        chart.expTicks.push_back({expY(v), tickText(v, expStep)});
    }

    double hourHigh = 1;
    for (double h : in.hours) {
        hourHigh = std::max(hourHigh, h);
    }
    const double hourStep = niceStep(hourHigh);
    hourHigh = std::ceil(hourHigh / hourStep) * hourStep;
    auto hourY = [&](double v) { return p.top + p.height * (hourHigh - v) / hourHigh; };
    for (double v = 0; v <= hourHigh + hourStep / 2; v += hourStep) {
        chart.hourTicks.push_back({hourY(v), tickText(v, hourStep)});
    }

    const std::size_t n = in.experience.size();
    if (n == 0) {
        return chart;
    }
    const double slot = p.width / static_cast<double>(n);
    const double gap = std::max(1.0, slot * 0.2);
    // Labels no closer than their own width.
    std::size_t widest = 1;
    for (const std::string& label : in.labels) {
        widest = std::max(widest, label.size());
    }
    const std::size_t every = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::ceil((widest + 1) * in.textWidth / std::max(slot, 1.0))));
    for (std::size_t i = 0; i < n; ++i) {
        const double x = p.left + slot * static_cast<double>(i);
        const double y = expY(in.experience[i]);
        chart.columns.push_back({x, p.top, slot, p.height});
        chart.bars.push_back(
            {x + gap / 2, std::min(y, chart.zeroY), slot - gap, std::abs(chart.zeroY - y)});
        chart.hours.push_back({x + slot / 2, hourY(i < in.hours.size() ? in.hours[i] : 0)});
        // The newest period is always labelled, the others counted back from it.
        if ((n - 1 - i) % every == 0 && i < in.labels.size()) {
            chart.periodTicks.push_back({x + slot / 2, in.labels[i]});
        }
    }
    return chart;
}

}  // namespace mv
