/*
 * Runs the measurement cycle on a scripted screen and clock, then checks the logging switch, the
 * result panel's captions and the interval arithmetic. A test queues readings as level, experience
 * in hundredths of a percent and money, starts the run and moves the clock with runUntil, whose
 * argument is in seconds from the start of the scenario. With the default settings the
 * measurements fall at about 20, 380 and 740 seconds, so a reading must be on screen before the
 * one meant to see it. The panel's start captions come from the first measurement, and later ones
 * fill in the end and the increase.
 */
#include <gtest/gtest.h>

#include "Scenario.h"
#include "measurement/LogLines.h"

namespace mv {
namespace {

using test::Scenario;

TEST(LoggingSwitch, StartAndStop) {
    Scenario run;
    // Mode 0 leaves an idle program idle: logging stays off and the timer is not enabled.
    run.measurement.SwitchLogging(static_cast<LoggingMode>(0));
    EXPECT_FALSE(run.measurement.logging());
    EXPECT_FALSE(run.timer->enabled());

    run.start();
    EXPECT_EQ(run.host.menus.runCaption, "ロギング");
    EXPECT_FALSE(run.host.menus.runEnabled);
    EXPECT_TRUE(run.host.menus.stopEnabled);
    EXPECT_TRUE(run.timer->enabled());
    EXPECT_EQ(run.timer->interval(), 10000);
    EXPECT_EQ(run.measurement.cycle().LoggingStamp, "200905291819");
    EXPECT_EQ(run.logLines(), std::vector<std::string>{kLogHeaderLine});

    // Thirty seconds are enough for the first measurement, so the stop has state to reset and a
    // panel to keep. The popup is put up by hand to show that stopping takes it down.
    run.runUntil(30);
    run.popup.showMessage("x", "y", 14);
    run.app.PopupShown = true;
    run.measurement.SwitchLogging(LoggingMode::Stop);
    EXPECT_EQ(run.host.menus.runCaption, "開始");
    EXPECT_TRUE(run.host.menus.runEnabled);
    EXPECT_FALSE(run.host.menus.stopEnabled);
    EXPECT_FALSE(run.timer->enabled());
    EXPECT_FALSE(run.popup.visible());
    // Stopping resets the stamp and the previous values, so a later run cannot measure its gains
    // against this one.
    EXPECT_TRUE(run.measurement.cycle().LoggingStamp.empty());
    EXPECT_EQ(run.state().MeasureTime.Previous, 0);
    EXPECT_EQ(run.state().Lv.Previous, 0);
    EXPECT_EQ(run.state().Exp.Previous, Fixed());
    EXPECT_FALSE(run.panel().StartTime.empty()) << "stopping keeps the panel";
}

// ElapseLv is the plain difference of the levels, while ElapseExp drops whole levels. From level
// 10 at 50 % to level 11 at 30 % is 100 + 30 - 50 = 80 %, yet the level increase reads 1.
TEST(ResultPanel, IncreasesCountWholeLevels) {
    struct Case {
        int endLevel;
        long long endExp;
        const char* elapseLv;
        const char* elapseExp;
    } cases[] = {
        {11, 3000, "1", "80.00 ％"},
        {12, 3000, "2", "80.00 ％"},  // 180 % shown as 80 %
        {10, 5025, "0", "0.25 ％"},
    };
    for (const Case& c : cases) {
        Scenario run;
        run.show({10, 5000, 0});
        run.showAt(300, {c.endLevel, c.endExp, 0});
        run.start();
        run.runUntil(400);
        const ResultPanel& p = run.panel();
        EXPECT_EQ(p.StartTime, "2009/05/29 18:20:00");
        EXPECT_EQ(p.EndTime, "2009/05/29 18:26:00");
        EXPECT_EQ(p.ElapseTime, "0日 0時 6分間");
        EXPECT_EQ(p.StartLv, "10");
        EXPECT_EQ(p.StartExp, "50.00 ％");
        EXPECT_EQ(p.EndLv, std::to_string(c.endLevel));
        EXPECT_EQ(p.ElapseLv, c.elapseLv);
        EXPECT_EQ(p.ElapseExp, c.elapseExp) << c.endLevel;
        // Joining the three captions checks in one step that each of them is empty.
        EXPECT_EQ(p.StartMoney + p.EndMoney + p.ElapseMoney, "") << "money reading is off";
    }
}

// Above a whole level the increase is first rounded to a whole percent, halves to even.
TEST(ResultPanel, AnIncreaseAboveALevelRoundsHalvesToEven) {
    // The level rises by one in each case, so the increase is 100 % plus the difference: 10.25 %
    // to 11.75 % gives 101.5, which rounds to 102 and shows as 2.00 once the whole level is taken
    // off. Below a whole level the fraction survives, as in the 0.25 % case above.
    const struct {
        long long startExp;
        long long endExp;
        const char* elapseExp;
    } cases[] = {
        {1025, 1075, "0.00 ％"},  // 100.5 → 100
        {1025, 1175, "2.00 ％"},  // 101.5 → 102
        {1025, 1076, "1.00 ％"},  // 100.51 → 101
        {1026, 1075, "0.00 ％"},  // 100.49 → 100
    };
    for (const auto& c : cases) {
        Scenario run;
        run.show({10, c.startExp, 0});
        run.showAt(300, {11, c.endExp, 0});
        run.start();
        run.runUntil(400);
        EXPECT_EQ(run.panel().ElapseLv, "1");
        EXPECT_EQ(run.panel().ElapseExp, c.elapseExp) << c.startExp << " to " << c.endExp;
    }
}

TEST(ResultPanel, MoneyCaptions) {
    Scenario run;
    run.app.settings.MoneyScan = true;
    // No money at the first measurement: "------" until the first money reading.
    run.show({125, 5666, 1000}, {2});
    // Money becomes readable between the first and second measurement, so the second supplies both
    // start and end and the increase is 0. The third gives 1600 - 1000 = 600.
    run.showAt(300, {125, 5700, 1000});
    run.showAt(660, {125, 5750, 1600});
    run.start();
    run.runUntil(100);
    EXPECT_EQ(run.panel().StartMoney, "------");
    EXPECT_EQ(run.panel().EndMoney, "");
    run.runUntil(400);
    EXPECT_EQ(run.panel().StartMoney, "1000");
    EXPECT_EQ(run.panel().EndMoney, "1000");
    EXPECT_EQ(run.panel().ElapseMoney, "0");
    run.runUntil(760);
    EXPECT_EQ(run.panel().EndMoney, "1600");
    EXPECT_EQ(run.panel().ElapseMoney, "600");
    EXPECT_EQ(run.state().MoneyRead, kNotRead) << "every money reading is shown once";
}

TEST(ResultPanel, ClearAndAnUpdateWithoutAStart) {
    Scenario run;
    CaptureReadout lblCapture;  // the main window's
    run.app.lblCapture = &lblCapture;
    lblCapture.set(1, "5666");
    run.measurement.state().LastMoney = Fixed::fromInt(5);
    run.measurement.DisplayResult(DisplayMode::Clear);
    EXPECT_EQ(lblCapture.caption(1), "");
    EXPECT_EQ(run.state().LastMoney, kNotRead);
    EXPECT_EQ(run.state().StartMoney, kNotRead);
    EXPECT_TRUE(run.debugHas("Measure Data Display Initialize "));

    // With no start on the panel, the update takes the current reading as the start: 1234 shows as
    // 12.34 %, and the increase is zero.
    run.measurement.state().LvRead = 7;
    run.measurement.state().ExpRead = Fixed::fromInt(1234);
    run.measurement.DisplayResult(DisplayMode::Update);
    EXPECT_TRUE(run.debugHas("1st Measure Display Process Neglect "));
    EXPECT_EQ(run.panel().StartLv, "7");
    EXPECT_EQ(run.panel().StartExp, "12.34 ％");
    EXPECT_EQ(run.panel().ElapseExp, "0.00 ％");
}

TEST(ResultPanel, AnUnreadableCaptionIsSkippedAndTrapped) {
    Scenario run;
    run.show({10, 5000, 0});
    run.showAt(300, {10, 5100, 0});
    run.start();
    run.runUntil(100);
    // The panel's own caption is the stored start time and is read back at the next update, so
    // spoiling the text makes the elapsed time step fail.
    run.measurement.panel().StartTime = "gone";
    run.runUntil(400);
    EXPECT_TRUE(run.debugHas("Error Trap : DisplayResult : CODE13  Type mismatch"));
    EXPECT_EQ(run.panel().EndExp, "51.00 ％") << "the other steps still ran";
}

TEST(Cycle, AnIntervalAcrossTheCounterWrap) {
    // The millisecond counter starts 100000 below its 32-bit maximum and wraps about 100 seconds
    // in, between the measurements at 20 and 380 seconds. A difference taken without regard to the
    // wrap would be negative.
    Scenario run({2009, 5, 29, 18, 19, 40, 0}, 4294967295u - 100000);
    run.showAt(300, {125, 5702, 0});
    run.start();
    run.runUntil(400);
    EXPECT_EQ(run.state().MeasureTime.Elapsed, 360);
    // The gain is 57.02 - 56.66 = 0.36 % in 360 seconds, ten times that in an hour.
    EXPECT_EQ(run.state().ExpRate, *Fixed::parse("3.6"));
}

}  // namespace
}  // namespace mv
