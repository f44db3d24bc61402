/*
 * Runs the MainController without a real window: a fake view counts what it is told to show, a
 * fake clock moves through the waits, and a fake game window supplies the numbers. load() comes
 * first in the tests of logging and closing; the menu and button commands then move the program
 * between idle, logging and suspended. Tests check the menu state, the capture timer, the log box
 * and the order of lines in the debug log. Later fixtures add the debug strip and the saved
 * pattern files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "support/FakeMainView.h"
#include "support/UiFixture.h"
#include "run/Popup.h"
#include "app/TextFile.h"
#include "image/Bmp.h"
#include "platform/fake/GameScreen.h"
#include "platform/Clock.h"
#include "tools/EnvironmentReport.h"
#include "forms/MainController.h"
#include "forms/NumberInput.h"
#include "app/DateTime.h"
#include "history/DayTotals.h"
#include "measurement/RateLog.h"

namespace mv {
namespace {

class MainControllerTest : public ::testing::Test {
  protected:
    MainControllerTest() {
        // No start delay and no automatic start, so that load() returns with the window idle;
        // tests that need either set it before they first call controller().
        run.app.settings.StartDelay = 0;
        run.app.settings.AutoStart = false;
    }
    // The controller is built at the first call, not with the fixture, so a test or a derived
    // fixture can still change the settings or the debug mode it starts with.
    MainController& controller() {
        if (!m_controller) {
            m_controller = std::make_unique<MainController>(run.app, view, [this] { ++ended; });
        }
        return *m_controller;
    }
    // Gives the first line equal to the text, or the number of lines when there is none. Two
    // indexes that differ by 1 mean that nothing was logged between the two lines.
    std::size_t lineIndex(const std::string& line) {
        auto lines = run.debugLines();
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }

    test::FakeRun run;
    test::FakeView view{run.clock};
    int ended = 0;

  private:
    // Declared last, so it is destroyed first: the controller refers to run, view and ended, which
    // must outlive it.
    std::unique_ptr<MainController> m_controller;
};

// The numeric input dialog answering with one value; notes what it was asked.
class AnsweringInput : public NumberInput {
  public:
    explicit AnsweringInput(double answer) : m_answer(answer) {}
    // The four numbers are kept in the order of the parameters, the same order as the expected
    // lists in the test of the random tools.
    double InputCheckBox(double min, double max, double ini, double increment,
                         const std::string& Msg, const std::string& Title) override {
        asked = {min, max, ini, increment};
        guide = Msg;
        caption = Title;
        return m_answer;
    }
    std::vector<double> asked;
    std::string guide;
    std::string caption;

  private:
    double m_answer;
};

// The first two flags swap between idle and logging. A suspended run differs from a logging one in
// the last flag alone, and its caption stays the same.
const MainMenuState kIdle{true, false, "開始", false};
const MainMenuState kLogging{false, true, "ロギング", false};
const MainMenuState kSuspended{false, true, "ロギング", true};

TEST_F(MainControllerTest, LoadWithoutAutoStartLeavesTheWindowIdle) {
    controller().load();
    EXPECT_EQ(view.caption, run.app.AppTitle);
    EXPECT_TRUE(view.shown);
    EXPECT_FALSE(view.previews);
    EXPECT_EQ(controller().menuState(), kIdle);
    EXPECT_FALSE(controller().captureTimer().enabled());
    // The interval, in milliseconds, is already set although the timer is off.
    EXPECT_EQ(controller().captureTimer().interval(), 10000);
    EXPECT_TRUE(controller().txtLog().text().empty());
    EXPECT_FALSE(run.logged("Log AutoStart ･･･ "));
    EXPECT_EQ(run.debugLines().back(), "Program StartUp Complete ");
}

TEST_F(MainControllerTest, AutoStartLogsAfterTheStartDelayAndBeforeCompletion) {
    run.app.settings.AutoStart = true;
    run.app.settings.StartDelay = 3;
    controller().load();
    // The delay is given in seconds and the clock counts milliseconds. load() itself waits, so
    // when it returns at least 3000 have passed and logging is running.
    EXPECT_GE(run.clock.now(), 3000u);
    EXPECT_EQ(controller().menuState(), kLogging);
    EXPECT_TRUE(controller().captureTimer().enabled());
    EXPECT_EQ(lineIndex("Log AutoStart ･･･ ") + 1, lineIndex("Program StartUp Complete "));
    EXPECT_EQ(run.debugLines().back(), "Program StartUp Complete ");
}

TEST_F(MainControllerTest, TemporaryStopWhileIdleOnlyLogs) {
    controller().load();
    controller().cmdTempStop();
    // The debug log says "Suspend Mode On" even here, so the mode itself has to be checked: with
    // no logging to suspend, it stays off.
    EXPECT_FALSE(controller().SuspendMode());
    EXPECT_EQ(controller().menuState(), kIdle);
    auto lines = run.debugLines();
    EXPECT_EQ(lines[lines.size() - 2], "Click : Temporarily Stop ");
    EXPECT_EQ(lines.back(), "Suspend Mode On ");
}

TEST_F(MainControllerTest, TemporaryStopTwiceWhileLoggingResumesWithAWaitAndOneTick) {
    controller().load();
    controller().menuRun();
    controller().cmdTempStop();
    EXPECT_TRUE(controller().SuspendMode());
    EXPECT_EQ(controller().menuState(), kSuspended);
    EXPECT_FALSE(controller().captureTimer().enabled());

    // Repaints from before the resume are dropped, so that what is found below comes from the
    // second press.
    view.panelRepaints.clear();
    const std::uint64_t resumed = run.clock.now();
    controller().cmdTempStop();
    EXPECT_FALSE(controller().SuspendMode());
    EXPECT_EQ(controller().menuState(), kLogging);
    EXPECT_TRUE(controller().captureTimer().enabled());
    // Resuming waits ten seconds inside the call. The upper limit of 10100 shows that the wait
    // happens once and that little else takes time.
    EXPECT_GT(run.clock.now() - resumed, 10000u);
    EXPECT_LT(run.clock.now() - resumed, 10100u);
    // The poll ran once more right after the wait, besides any tick inside it.
    ASSERT_FALSE(view.panelRepaints.empty());
    EXPECT_EQ(view.panelRepaints.back(), run.clock.now());
    EXPECT_TRUE(run.logged("Suspend Mode Off "));
}

TEST_F(MainControllerTest, RunAndStopMoveBetweenIdleAndLogging) {
    controller().load();
    controller().menuRun();
    EXPECT_EQ(controller().menuState(), kLogging);
    EXPECT_EQ(view.popupResets, 1);
    EXPECT_LT(lineIndex("Click : Run "), lineIndex("Loging ManualStart ･･･ "));

    controller().cmdTempStop();
    // The run is suspended and a popup is on the screen, so the stop has to clear both as well as
    // the timer.
    ShowPopupMessage(run.app, "KARVU Client 2.0が起動していません", "エラー", 14);
    controller().menuStop();
    EXPECT_FALSE(run.app.PopupShown);
    EXPECT_FALSE(run.popup.visible());
    EXPECT_FALSE(controller().SuspendMode());
    EXPECT_EQ(controller().menuState(), kIdle);
    EXPECT_FALSE(controller().captureTimer().enabled());
    EXPECT_LT(lineIndex("Click : Stop "), lineIndex("Loging Stop ･･･ End "));
}

TEST_F(MainControllerTest, ActivationHidesThePopupAndRedrawsTheGraph) {
    controller().load();
    ShowPopupMessage(run.app, "x", "エラー", 14);
    controller().activated();
    EXPECT_FALSE(run.app.PopupShown);
    EXPECT_EQ(view.frameDisplays, 1);
}

TEST_F(MainControllerTest, OperatingInfoShowsTheJapaneseReportWithoutADebugLine) {
    controller().load();
    // Counted after load(), which writes debug lines of its own.
    const std::size_t lines = run.debugLines().size();
    controller().menuOperatingInfo();
    const std::string& log = controller().txtLog().text();
    const std::string report = EnvironmentReport(run.systemInfo, ReportLanguage::Japanese);
    EXPECT_EQ(log, "\r\n" + report + "\r\n");
    EXPECT_NE(report.find("オペレーティングシステム"), std::string::npos);
    EXPECT_EQ(run.debugLines().size(), lines);
}

TEST_F(MainControllerTest, VersionOptionAndEndLogTheirClickFirst) {
    controller().load();
    controller().menuVersion();
    EXPECT_EQ(view.versionDialogs, 1);
    EXPECT_EQ(run.debugLines().back(), "Click : VersionInformation ");
    controller().menuOption();
    EXPECT_EQ(view.optionShowings, 1);
    EXPECT_EQ(run.debugLines().back(), "Click : Option ");
    controller().menuHistory();
    EXPECT_EQ(view.historyShowings, 1);
    EXPECT_EQ(run.debugLines().back(), "Click : History ");
    controller().menuEnd();
    // The click is logged before the command acts, and the closing starts with the very next line.
    EXPECT_EQ(lineIndex("Click : END ") + 1, lineIndex("Closing Program ･･･ "));
    EXPECT_EQ(ended, 1);
}

TEST_F(MainControllerTest, ClosingRunsItsStepsInOrderOnce) {
    // Logging runs when the program is closed, so there is an active timer for the closing to
    // stop.
    run.app.settings.AutoStart = true;
    controller().load();
    controller().closeProgram();
    EXPECT_TRUE(run.app.Closing);
    EXPECT_FALSE(controller().captureTimer().enabled());
    EXPECT_EQ(controller().graphBuffer(), nullptr);
    const std::string& log = controller().txtLog().text();
    const std::string notice = "\r\n\r\n        終了しています・・・\r\n";
    // The length is checked first because the subtraction below is unsigned: with a shorter text
    // it would wrap to a huge position and substr would throw.
    ASSERT_GE(log.size(), notice.size());
    EXPECT_EQ(log.substr(log.size() - notice.size()), notice);
    EXPECT_EQ(view.windowsClosed, 1);
    EXPECT_EQ(ended, 1);
    const std::size_t closing = lineIndex("Closing Program ･･･ ");
    EXPECT_LT(closing, lineIndex("Measure Result Data Display Complete "));
    EXPECT_LT(lineIndex("Measure Result Data Display Complete "), lineIndex("End of the Program "));
    EXPECT_EQ(lineIndex("End of the Program ") + 1, lineIndex("OperatingInformation"));

    // Closing again must not call the end callback a second time.
    controller().closeProgram();
    EXPECT_EQ(ended, 1);
    // Focus coming back while the windows close draws nothing from the released buffer.
    controller().activated();
    EXPECT_EQ(view.frameDisplays, 0);
}

TEST_F(MainControllerTest, RandomToolsAskForTheirNumberAndWriteNothingOnACancel) {
    struct Case {
        // A pointer to the member function lets both commands run through the same checks; each is
        // called on the fixture's one controller.
        void (MainController::*command)(NumberInput&);
        std::vector<double> asked;  // bounds, initial value, step
        const char* guide;
        const char* caption;
        const char* click;
    };
    const Case cases[] = {
        {&MainController::menuRandomOne,
         {2, 32000, 10, 1},
         "乱数の上限値を入力してください",
         "らんだまーオンリーONE",
         "Click : RandomOne "},
        {&MainController::menuRandomSome,
         {2, 128, 6, 1},
         "乱数の個数を入力してください",
         "らんだまーステキなサムシング",
         "Click : RandomSome "},
    };
    for (const Case& c : cases) {
        AnsweringInput cancel(CancelValue);
        (controller().*c.command)(cancel);
        EXPECT_EQ(cancel.asked, c.asked);
        EXPECT_EQ(cancel.guide, c.guide);
        EXPECT_EQ(cancel.caption, c.caption);
        // The click has been logged, but a cancelled question leaves the log box as it was.
        EXPECT_EQ(controller().txtLog().text(), "");
        EXPECT_EQ(run.debugLines().back(), c.click);
    }
}

TEST_F(MainControllerTest, RandomOneWritesOneNumberUpToTheLimit) {
    // An upper limit of 2 leaves two possible numbers, so both texts can be listed whatever the
    // random number is.
    AnsweringInput two(2);
    controller().menuRandomOne(two);
    const std::string& text = controller().txtLog().text();
    EXPECT_TRUE(text == "\r\n  1 ～ 2 の範囲で、今回の乱数は 1 です\r\n\r\n" ||
                text == "\r\n  1 ～ 2 の範囲で、今回の乱数は 2 です\r\n\r\n")
        << text;
}

TEST_F(MainControllerTest, RandomSomeListsOneToNInTheLogBox) {
    AnsweringInput ten(10);
    controller().menuRandomSome(ten);
    const std::string& text = controller().txtLog().text();
    const std::string heading = "\r\n  1 ～ 10 の範囲の乱数列は以下のとおりです\r\n    ";
    ASSERT_EQ(text.substr(0, heading.size()), heading);
    // Ten columns of five, a line of four spaces, an empty line.
    EXPECT_EQ(text.size(), heading.size() + 50 + 2 + 4 + 4);
    EXPECT_EQ(text.substr(heading.size() + 50), "\r\n    \r\n\r\n");
}

// A game window in front that shows 125, 56.78 % and 1234567.
WindowHandle showGame(test::FakeRun& run) {
    WindowHandle game = run.windows.addWindow(kDefaultTargetWindowName,
                                              GameScreen::render(Settings{}, {125, 5678, 1234567}));
    // The handle is returned so that a test can later change what the game shows.
    run.windows.setForeground(game);
    return game;
}

// Logging beside a game whose experience rises between two measurements, on a day whose
// earlier run gained 2.00 % (with a level-up inside a record) and 0.25 % the day before.
TEST_F(MainControllerTest, EachRecordTellsTheWindowAndCountsForToday) {
    const LocalTime now = run.clock.localTime();
    // Going through the day number makes the step back work across months and years: from 1
    // January it gives 31 December.
    const LocalTime yesterday = [&] {
        const CivilDate d = civilDate(dayNumber({now.year, now.month, now.day}) - 1);
        return LocalTime{d.year, d.month, d.day, 10, 0};
    }();
    // A copy, so that the switches for writing the earlier records do not change the settings the
    // controller runs with.
    Settings logged = run.app.settings;
    logged.SaveCsv = true;
    logged.SaveDistance = false;  // a file of its own, named by the earlier run's start
    MeasurementState m;
    m.ElapsedMinutes = Fixed::fromInt(6);
    // Levels are whole, while exp and gain are hundredths of a percent: 9850 is 98.50 % and a gain
    // of 25 is divided by 100 to give 0.25. The lambda returns nothing because ASSERT_TRUE leaves
    // it with a plain return.
    auto write = [&](const LocalTime& at, int level, int exp, int gain) {
        m.Lv.Current = level;
        m.ExpRead = Fixed::fromInt(exp);
        m.Exp.Delta = Fixed::fromInt(gain) / Fixed::fromInt(100);
        ASSERT_TRUE(RateLog(logged, loggingStampText(yesterday),
                            rateLogRecord(lineStampText(at), m, true), RateLogMode::Record)
                        .ok());
    };
    // These three records go to one file named after yesterday, so today's sum has to go by the
    // stamp of each record. The last one drops from 99.00 to 0.50 with one level gained: -98.50 +
    // 100 = 1.50, and with the 0.50 before it today stands at 2.00 %.
    write(yesterday, 124, 9850, 25);
    write({now.year, now.month, now.day, 0, 0}, 124, 9900, 50);
    write({now.year, now.month, now.day, 0, 6}, 125, 50, -9850);  // +1.50 over the level

    run.app.settings.CaptureInterval = 1;
    const WindowHandle game = showGame(run);
    controller().load();
    controller().menuRun();
    // The first measurement has nothing to be compared with, so no record is written and the total
    // still comes from the earlier run.
    run.clock.runUntil(run.clock.now() + 30'000);  // the first measurement: the base
    EXPECT_EQ(view.rateLogChanges, 0);
    EXPECT_EQ(controller().statusLineText(), "計測中…  今日 +2.00 %");
    // The experience goes from 56.78 to 57.12, a gain of 0.34, which the next record adds to the
    // 2.00 of the earlier run.
    run.windows.setClient(game, GameScreen::render(Settings{}, {125, 5712, 1234567}));
    run.clock.runUntil(run.clock.now() + 70'000);
    EXPECT_EQ(view.rateLogChanges, 1);
    EXPECT_EQ(controller().statusLineText(), "計測中…  今日 +2.34 %");

    // The line is made anew at each call, so the switch works without waiting for another
    // measurement.
    run.app.extended.StatusToday = false;
    EXPECT_EQ(controller().statusLineText(), "計測中…");
}

// The pattern files in the run's program folder.
std::vector<std::string> savedPatterns(const test::FakeRun& run) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fsPath(run.folder))) {
        const std::string name = utf8Path(entry.path().filename());
        // rfind with position 0 tests the beginning of the name alone. Folders with such a name
        // are listed too, which the test of the failed save counts on.
        if (name.rfind("Capture", 0) == 0) {
            names.push_back(name);
        }
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

// "mmddhhmmss" of the run's clock now.
std::string stamp(test::FakeRun& run) {
    // File names carry this stamp, so it must be taken in the same second of the fake clock as the
    // save. On 3 January at 12:34:56 it is 0103123456, ten characters that fit the buffer with
    // their end mark.
    const LocalTime t = run.clock.localTime();
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d", t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// The debug strip and pattern save in debug mode, the game in front.
class PatternCommandsTest : public MainControllerTest {
  protected:
    PatternCommandsTest() {
        // Set here, before the controller exists, because it is built at the first call of
        // controller().
        run.app.DebugMode = true;
        game = showGame(run);
        // Each change of the strip is kept with its time at the same index of the two lists, so a
        // test can see the buttons go off and on and measure the time between.
        view.onStripChanged = [this] {
            strips.push_back(controller().debugStrip());
            stripTimes.push_back(run.clock.now());
        };
    }

    WindowHandle game;
    std::vector<DebugStripState> strips;
    std::vector<std::uint64_t> stripTimes;
};

TEST(PatternSave, StopsAtTheFirstPreviewWithoutAPicture) {
    struct Case {
        bool capture;
        bool money;
        std::vector<int> saved;  // Capture1, 2, 3
        bool ended;
    };
    // The previews are saved in order, level, experience, money, and the first one without a
    // picture ends the command before its end line. Without MoneyScan the money is not captured,
    // so two files are written and no end is logged.
    const Case cases[] = {
        {false, false, {}, false},  // right after the start: nothing, no end line
        {true, false, {1, 2}, false},
        {true, true, {1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        // Each row has its own run, because files saved by one row would be found by the next.
        test::FakeRun run;
        test::FakeView view{run.clock};
        run.app.DebugMode = true;
        run.app.settings.MoneyScan = c.money;
        run.app.settings.MoneyWait = 0;
        showGame(run);
        MainController main(run.app, view, [] {});
        if (c.capture) {
            main.measurement().CaptureImage();
        }
        main.menuPatternSave();
        std::vector<std::string> expected;
        for (int n : c.saved) {
            expected.push_back("Capture" + std::to_string(n) + "_" + stamp(run) + ".bmp");
        }
        EXPECT_EQ(savedPatterns(run), expected) << c.capture << c.money;
        EXPECT_TRUE(run.logged("Click : Pattern Save "));
        EXPECT_EQ(run.logged("Pattern Save ･･･ End "), c.ended) << c.capture << c.money;
    }
}

TEST_F(PatternCommandsTest, SavedPatternsAreTheAreasAsCaptured) {
    run.app.settings.MoneyScan = true;
    run.app.settings.MoneyWait = 0;
    controller().measurement().CaptureImage();
    controller().menuPatternSave();
    // File numbers start at 1 and previews at 0, so Capture3 belongs to preview(2), the money area
    // of 74 x 11 pixels.
    const std::string name = run.folder + "/Capture3_" + stamp(run) + ".bmp";
    auto bytes = readFileBytes(name);
    ASSERT_TRUE(bytes) << name;
    auto decoded = decodeBmp(std::vector<std::uint8_t>(bytes.value().begin(), bytes.value().end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 74);
    EXPECT_EQ(decoded->height, 11);
    EXPECT_EQ(decoded->pixels, controller().preview(2).pixels().pixels);
}

TEST_F(PatternCommandsTest, AFailedSaveEndsTheCommandWithItsError) {
    controller().measurement().CaptureImage();
    // A folder where the experience picture's file should go.
    std::filesystem::create_directory(fsPath(run.folder + "/Capture2_" + stamp(run) + ".bmp"));
    controller().menuPatternSave();
    // One is the level picture, saved before the failure; the other is the blocking folder itself.
    EXPECT_EQ(savedPatterns(run).size(), 2u);
    EXPECT_FALSE(run.logged("Pattern Save ･･･ End "));
    const auto lines = run.debugLines();
    EXPECT_NE(lines.back().find("Error Trap : menuPatternSave : CODE"), std::string::npos)
        << lines.back();
}

TEST_F(PatternCommandsTest, TestCaptureWaitsTenSecondsWithBothButtonsDisabled) {
    controller().cmdCapture();
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_FALSE(strips[0].buttonsEnabled);
    EXPECT_TRUE(strips[1].buttonsEnabled);
    // The buttons go off when the command starts and come back after the ten seconds, with both
    // changes reported inside the one call.
    EXPECT_GE(stripTimes[1] - stripTimes[0], 10000u);
    EXPECT_EQ(controller().measurement().state().LvRead, 125);
    EXPECT_TRUE(view.shown);
    const auto lines = run.debugLines();
    const auto click = std::find(lines.begin(), lines.end(), "Click : Test Capture ");
    const auto end = std::find(lines.begin(), lines.end(), "Single Capture ･･･ End ");
    EXPECT_LT(click, end);
    // std::find returns the end of the list for a missing line, and the comparison above would
    // also hold then, so the closing line is checked to be there.
    EXPECT_NE(end, lines.end());
}

TEST_F(PatternCommandsTest, TestReadingTwiceAgreesAndIsTimed) {
    run.app.settings.Lag = 3;  // each scan position waits, so the reading takes time
    controller().measurement().CaptureImage();
    // The window changes after the capture. A reading that still gives 125 and 5678 shows that the
    // command works on the captured areas and does not look at the game again.
    run.windows.setClient(game, GameScreen::render(Settings{}, {7, 1, 2}));  // not captured
    // A reference, so it shows the new values after each reading.
    const MeasurementState& m = controller().measurement().state();
    for (int round = 0; round < 2; ++round) {
        strips.clear();
        controller().cmdRecognize();
        EXPECT_EQ(m.LvRead, 125);
        EXPECT_EQ(m.ExpRead, Fixed::fromInt(5678));
        // The money area was never converted: its reading fails and money is asked for again.
        EXPECT_EQ(m.MoneyRead, kNotRead);
        ASSERT_EQ(strips.size(), 2u);
        EXPECT_FALSE(strips[0].buttonsEnabled);
        EXPECT_TRUE(strips[1].buttonsEnabled);
        const std::string& s = strips[1].lblElapse;
        const std::uint64_t ms = stripTimes[1] - stripTimes[0];
        char expected[32];
        // Seconds, a point and three digits for the rest: 1234 milliseconds read 1.234秒, and 45
        // read 0.045秒.
        std::snprintf(expected, sizeof expected, "%d.%03d秒", static_cast<int>(ms / 1000),
                      static_cast<int>(ms % 1000));
        EXPECT_EQ(s, expected);
        EXPECT_GT(ms, 0u);
        EXPECT_EQ(run.debugLines().back(), "Single Recognize(" + s + ") ･･･ End ");
    }
}

TEST_F(PatternCommandsTest, TestReadingOfMoneyCountsAsNotYetShown) {
    run.app.settings.MoneyScan = true;
    run.app.settings.MoneyWait = 0;
    controller().measurement().CaptureImage();
    // Cleared after the capture, so the amount expected below has to come from cmdRecognize()
    // itself.
    controller().measurement().state().MoneyRead = kNotRead;
    controller().cmdRecognize();
    EXPECT_EQ(controller().measurement().state().MoneyRead, Fixed::fromInt(1234567));
}

}  // namespace
}  // namespace mv
