/*
 * Checks the recent-rate estimate and its status line, first with hand-made intervals and then
 * through a scripted measurement. In the table test, steady and concat build the intervals, a new
 * RecentRates takes them in time order, and figures is asked for a moment, a window and a current
 * percentage before formatStatusLine turns the answer into text. Another test shows that restart
 * empties the run. The last one lets Scenario capture on the virtual clock and reads the same kind
 * of line from the measurement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measurement/RecentRates.h"
#include "Scenario.h"

namespace mv {
namespace {

// The result is dereferenced at once, so the text has to be a number that Fixed can parse.
Fixed pct(const char* text) {
    return *Fixed::parse(text);
}

// Six-minute intervals of the same gain, ending at 360, 720, ... seconds.
std::vector<MeasuredInterval> steady(int count, const char* gain, std::int64_t firstEnd = 360) {
    std::vector<MeasuredInterval> intervals;
    for (int i = 0; i < count; ++i) {
        intervals.push_back({firstEnd + 360 * i, pct(gain), 360, Fixed(), 0, false});
    }
    return intervals;
}

struct Case {
    const char* name;
    std::vector<MeasuredInterval> intervals;
    // Seconds on the scale of the interval ends, while the window is in minutes: 60 at 10800
    // reaches back to 7200.
    std::int64_t now;
    const char* currentExp;
    int window;
    bool moneyScan;
    std::string expected;
};

// The first list is taken by value, so levelUp keeps its own content for its own case after
// levelUpThenGain is built from it.
std::vector<MeasuredInterval> concat(std::vector<MeasuredInterval> a,
                                     const std::vector<MeasuredInterval>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RecentRates, StatusLineFromTheIntervalsOfTheWindow) {
    // 0.6 % every six minutes is 6 % per hour.
    std::vector<MeasuredInterval> halving = concat(steady(20, "0.6"), steady(10, "0.3", 7560));
    std::vector<MeasuredInterval> withMoney = steady(10, "0.6");
    // 1234 in 360 s is 12340 per hour, which the line shows as 12.3 k.
    for (MeasuredInterval& i : withMoney) {
        i.moneyGain = Fixed::fromInt(1234);
        i.moneySeconds = 360;
    }
    // Two intervals of gain around an idle hour that the evaluation dropped: no record for it.
    std::vector<MeasuredInterval> idle = {{360, pct("0.6"), 360, Fixed(), 0, false},
                                          {4320, pct("0.6"), 360, Fixed(), 0, false}};
    std::vector<MeasuredInterval> levelUp = steady(10, "0.6");
    // The gain is 0.6 - 100, and the flag tells it from a loss such as the death below. Once two
    // gains follow, only they count: 1.2 % in 720 s is 6 %/h, and the 98.2 % still missing takes
    // 16 h 22 min.
    levelUp.push_back({3960, pct("-99.4"), 360, Fixed(), 0, true});
    std::vector<MeasuredInterval> levelUpThenGain = concat(levelUp, steady(2, "0.6", 4320));
    // Three gains of 0.6 less 2 leave -0.2 %, and without a net gain there is no estimate.
    std::vector<MeasuredInterval> death = steady(3, "0.6");
    death.push_back({1440, pct("-2"), 360, Fixed(), 0, false});

    // The halved rate pins the start of the window as exclusive: at 10800 with 60 minutes, the 0.6
    // interval ending at exactly 7200 is left out, so ten gains of 0.3 make 3 % in 3600 s. Over
    // 1440 minutes it is 15 % in three hours, hence 5 %/h and 12 hours for the missing 60 %.
    const std::vector<Case> cases = {
        {"steady 6 %/h with 40 % done", steady(10, "0.6"), 3600, "40", 60, false,
         "次のLvまで 約10時間00分  直近60分 6.00 %/h"},
        {"a halved rate in the last hour", halving, 10800, "40", 60, false,
         "次のLvまで 約20時間00分  直近60分 3.00 %/h"},
        {"the same run over a window since the start", halving, 10800, "40", 1440, false,
         "次のLvまで 約12時間00分  直近1440分 5.00 %/h"},
        {"money while money reading is on", withMoney, 3600, "94", 60, true,
         "次のLvまで 約1時間00分  直近60分 6.00 %/h  12.3 k両/h"},
        {"money not shown while money reading is off", withMoney, 3600, "94", 60, false,
         "次のLvまで 約1時間00分  直近60分 6.00 %/h"},
        {"an idle stretch is not counted", idle, 4320, "40", 120, false,
         "次のLvまで 約10時間00分  直近120分 6.00 %/h"},
        {"half a minute rounds to even", steady(10, "0.6"), 3600, "99.95", 60, false,
         "次のLvまで 約0時間00分  直近60分 6.00 %/h"},
        {"a minute and a half rounds to even", steady(10, "0.6"), 3600, "99.85", 60, false,
         "次のLvまで 約0時間02分  直近60分 6.00 %/h"},
        {"exactly ten minutes of data",
         {{300, pct("0.5"), 300, Fixed(), 0, false}, {600, pct("0.5"), 300, Fixed(), 0, false}},
         600,
         "40",
         60,
         false,
         "次のLvまで 約10時間00分  直近60分 6.00 %/h"},
        {"less than ten minutes of data", steady(1, "0.6"), 360, "40", 60, false, "計測中…"},
        {"intervals older than the window", steady(2, "0.6"), 4320, "40", 60, false, "計測中…"},
        {"no gain", steady(3, "0"), 1080, "40", 60, false, "計測中…"},
        {"a death that undoes the gain", death, 1440, "40", 60, false, "計測中…"},
        {"a level-up restarts the estimate", levelUp, 3960, "0.6", 60, false, "計測中…"},
        {"from the new level's first reading", levelUpThenGain, 4680, "1.8", 60, false,
         "次のLvまで 約16時間22分  直近60分 6.00 %/h"},
    };
    for (const Case& c : cases) {
        RecentRates rates;
        for (const MeasuredInterval& i : c.intervals) {
            rates.add(i);
        }
        EXPECT_EQ(formatStatusLine(rates.figures(c.now, c.window, pct(c.currentExp)), c.window,
                                   c.moneyScan),
                  c.expected)
            << c.name;
    }
}

// The same question gives 6.00 %/h in the first case of the table, so the empty rate comes from
// restart.
TEST(RecentRates, ARestartForgetsTheRun) {
    RecentRates rates;
    for (const MeasuredInterval& i : steady(10, "0.6")) {
        rates.add(i);
    }
    rates.restart();
    EXPECT_FALSE(rates.figures(3600, 60, pct("40")).expRate);
}

// The evaluation hands every measured interval over, idle ones excepted, on the virtual clock.
TEST(RecentRates, FedByTheMeasurement) {
    test::Scenario run;
    // Captures at 20 s and then every 360 s; the experience rises by 0.60 % an interval but
    // for the one at 1100 s, where it stands still.
    int exp = 3400;
    run.show({125, exp, 0});
    for (int k = 1; k <= 6; ++k) {
        if (k != 3) {
            exp += 60;
        }
        // Each change is made 10 s before the capture meant to read it: k = 1 is shown at 370 s
        // and captured at 380 s.
        run.showAt(20 + 360 * k - 10, {125, exp, 0});
    }
    run.start();
    // Stops just after the capture at 740 s. Two gains have led to 35.20 %, and the remaining
    // 64.80 % at 6 %/h takes 10.8 hours.
    run.runUntil(20 + 360 * 2 + 1);
    EXPECT_EQ(formatStatusLine(run.measurement.recentFigures(), 60, false),
              "次のLvまで 約10時間48分  直近60分 6.00 %/h");
    run.runUntil(20 + 360 * 6 + 1);
    // 37.00 % at 2180 s: five gains of 0.60 % over 30 minutes; the idle interval is dropped.
    EXPECT_EQ(formatStatusLine(run.measurement.recentFigures(), 60, false),
              "次のLvまで 約10時間30分  直近60分 6.00 %/h");
}

}  // namespace
}  // namespace mv
