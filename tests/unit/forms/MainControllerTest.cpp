#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakeMainView.h"
#include "support/UiFixture.h"
#include "app/Popup.h"
#include "platform/Clock.h"
#include "tools/EnvironmentReport.h"
#include "forms/MainController.h"
#include "forms/NumberInput.h"

namespace mv {
namespace {

class MainControllerTest : public ::testing::Test {
  protected:
    MainControllerTest() {
        run.app.settings.StartDelay = 0;
        run.app.settings.AutoStart = false;
    }
    MainController& controller() {
        if (!m_controller) {
            m_controller = std::make_unique<MainController>(run.app, view, [this] { ++ended; });
        }
        return *m_controller;
    }
    std::size_t lineIndex(const std::string& line) {
        auto lines = run.debugLines();
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }

    test::FakeRun run;
    test::FakeView view{run.clock};
    int ended = 0;

  private:
    std::unique_ptr<MainController> m_controller;
};

// The numeric input dialog answering with one value; notes what it was asked.
class AnsweringInput : public NumberInput {
  public:
    explicit AnsweringInput(double answer) : m_answer(answer) {}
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
    EXPECT_EQ(controller().captureTimer().interval(), 10000);
    EXPECT_TRUE(controller().txtLog().text().empty());
    EXPECT_FALSE(run.logged("Log AutoStart ･･･ "));
    EXPECT_EQ(run.debugLines().back(), "Program StartUp Complete ");
}

TEST_F(MainControllerTest, AutoStartLogsAfterTheStartDelayAndBeforeCompletion) {
    run.app.settings.AutoStart = true;
    run.app.settings.StartDelay = 3;
    controller().load();
    EXPECT_GE(run.clock.now(), 3000u);
    EXPECT_EQ(controller().menuState(), kLogging);
    EXPECT_TRUE(controller().captureTimer().enabled());
    EXPECT_EQ(lineIndex("Log AutoStart ･･･ ") + 1, lineIndex("Program StartUp Complete "));
    EXPECT_EQ(run.debugLines().back(), "Program StartUp Complete ");
}

TEST_F(MainControllerTest, TemporaryStopWhileIdleOnlyLogs) {
    controller().load();
    controller().cmdTempStop();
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

    view.panelRepaints.clear();
    const std::uint64_t resumed = run.clock.now();
    controller().cmdTempStop();
    EXPECT_FALSE(controller().SuspendMode());
    EXPECT_EQ(controller().menuState(), kLogging);
    EXPECT_TRUE(controller().captureTimer().enabled());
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
    const std::size_t lines = run.debugLines().size();
    controller().menuOperatingInfo();
    const std::string& log = controller().txtLog().text();
    const std::string report = EnvironmentReport(run.systemInfo, ReportLanguage::Japanese);
    EXPECT_EQ(log, "\r\n" + report + "\r\n");
    EXPECT_NE(report.find("オペレーティングシステム"), std::string::npos);
    EXPECT_EQ(run.debugLines().size(), lines);
}

TEST_F(MainControllerTest, VersionAndEndLogTheirClickFirst) {
    controller().load();
    controller().menuVersion();
    EXPECT_EQ(view.versionDialogs, 1);
    EXPECT_EQ(run.debugLines().back(), "Click : VersionInformation ");
    controller().menuEnd();
    EXPECT_EQ(lineIndex("Click : END ") + 1, lineIndex("Closing Program ･･･ "));
    EXPECT_EQ(ended, 1);
}

TEST_F(MainControllerTest, ClosingRunsItsStepsInOrderOnce) {
    run.app.settings.AutoStart = true;
    controller().load();
    controller().closeProgram();
    EXPECT_TRUE(run.app.Closing);
    EXPECT_FALSE(controller().captureTimer().enabled());
    EXPECT_EQ(controller().graphBuffer(), nullptr);
    const std::string& log = controller().txtLog().text();
    const std::string notice = "\r\n\r\n        終了しています・・・\r\n";
    ASSERT_GE(log.size(), notice.size());
    EXPECT_EQ(log.substr(log.size() - notice.size()), notice);
    EXPECT_EQ(view.windowsClosed, 1);
    EXPECT_EQ(ended, 1);
    const std::size_t closing = lineIndex("Closing Program ･･･ ");
    EXPECT_LT(closing, lineIndex("Measure Result Data Display Complete "));
    EXPECT_LT(lineIndex("Measure Result Data Display Complete "), lineIndex("End of the Program "));
    EXPECT_EQ(lineIndex("End of the Program ") + 1, lineIndex("OperatingInformation"));

    controller().closeProgram();
    EXPECT_EQ(ended, 1);
    // Focus coming back while the windows close draws nothing from the released buffer.
    controller().activated();
    EXPECT_EQ(view.frameDisplays, 0);
}

TEST_F(MainControllerTest, RandomOneWritesOneNumberOrNothingOnACancel) {
    AnsweringInput cancel(CancelValue);
    controller().menuRandomOne(cancel);
    EXPECT_EQ(cancel.asked, (std::vector<double>{2, 32000, 10, 1}));
    EXPECT_EQ(cancel.guide, "乱数の上限値を入力してください");
    EXPECT_EQ(cancel.caption, "らんだまーオンリーONE");
    EXPECT_EQ(controller().txtLog().text(), "");
    EXPECT_EQ(run.debugLines().back(), "Click : RandomOne ");

    AnsweringInput two(2);
    controller().menuRandomOne(two);
    const std::string& text = controller().txtLog().text();
    EXPECT_TRUE(text == "\r\n  1 ～ 2 の範囲で、今回の乱数は 1 です\r\n\r\n" ||
                text == "\r\n  1 ～ 2 の範囲で、今回の乱数は 2 です\r\n\r\n")
        << text;
}

TEST_F(MainControllerTest, RandomSomeListsOneToNInTheLogBox) {
    AnsweringInput cancel(CancelValue);
    controller().menuRandomSome(cancel);
    EXPECT_EQ(cancel.asked, (std::vector<double>{2, 128, 6, 1}));
    EXPECT_EQ(cancel.guide, "乱数の個数を入力してください");
    EXPECT_EQ(cancel.caption, "らんだまーステキなサムシング");
    EXPECT_EQ(controller().txtLog().text(), "");

    AnsweringInput ten(10);
    controller().menuRandomSome(ten);
    const std::string& text = controller().txtLog().text();
    const std::string heading = "\r\n  1 ～ 10 の範囲の乱数列は以下のとおりです\r\n    ";
    ASSERT_EQ(text.substr(0, heading.size()), heading);
    // Ten columns of five, a line of four spaces, an empty line.
    EXPECT_EQ(text.size(), heading.size() + 50 + 2 + 4 + 4);
    EXPECT_EQ(text.substr(heading.size() + 50), "\r\n    \r\n\r\n");
}

}  // namespace
}  // namespace mv
