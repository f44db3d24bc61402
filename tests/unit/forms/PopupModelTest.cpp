/*
 * Tests the popup that protests when the user tries to close it: the guard that counts attempts
 * and shows texts, the list of texts and waits for each attempt number, and the fitting of the
 * popup around its label. The guard tests run on a virtual clock, and a label that stamps each
 * text with the time lets them check the waits without real delays. The list and fitting tests
 * call plain functions and need no clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/App.h"
#include "forms/PopupModel.h"
#include "forms/PopupProtest.h"
#include "support/FakeApp.h"

namespace mv {
namespace {

// A label that notes each text with the virtual time it appeared at.
class TimedLabel : public PopupLabel {
  public:
    explicit TimedLabel(VirtualClock& clock) : m_clock(clock) {}
    std::string labelText() const override { return m_text; }
    void setLabelText(const std::string& text) override {
        m_text = text;
        // Notes each call, even one that sets the same text again, so tests can count the steps.
        shown.push_back({text, m_clock.now()});
    }
    void repaintLabel() override {}

    struct Shown {
        std::string text;
        std::uint64_t at;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

  private:
    VirtualClock& m_clock;
    // Set directly, so it isn't in the shown list. The guard has to put this very text back after
    // a protest.
    std::string m_text = "KARVU Client 2.0が起動していません";
};

// The guard lives as long as the fixture, so attempts add up within a test and start from zero in
// the next.
class PopupGuardTest : public ::testing::Test, public test::FakeApp {
  protected:
    // Runs attempts until the n-th; returns what the n-th showed, times from its start.
    std::vector<TimedLabel::Shown> attempt(int n) {
        std::vector<TimedLabel::Shown> last;
        // Relies on each refused request raising the count; otherwise this would not end. If the
        // n-th attempt is already past, nothing runs and the result is empty.
        while (guard.CloseAttempts() < n) {
            label.shown.clear();
            const std::uint64_t start = clock.now();
            EXPECT_FALSE(guard.closeRequest(app, true, label));
            // A copy, so that making the times relative leaves the label's own record as it was.
            last = label.shown;
            for (auto& s : last) {
                s.at -= start;
            }
        }
        return last;
    }

    TimedLabel label{clock};
    PopupCloseGuard guard;
};

TEST_F(PopupGuardTest, FirstAttemptProtestsForASecondThenRestoresTheMessage) {
    auto shown = attempt(1);
    // Two entries: the protest and the restored message.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (TimedLabel::Shown{"閉じないでください。", 0}));
    EXPECT_EQ(shown[1].text, "KARVU Client 2.0が起動していません");
    EXPECT_GE(shown[1].at, 1000u);
    EXPECT_LE(shown[1].at, 1002u);
    EXPECT_EQ(label.labelText(), "KARVU Client 2.0が起動していません");
}

TEST_F(PopupGuardTest, SecondAttemptNamesTheConfiguredGameWindow) {
    app.settings.TargetWindowName = "Other Game";
    EXPECT_EQ(attempt(2).front().text, "Other Gameを起動すれば勝手に閉じますよ");
    // Continues with the same guard, so just one more attempt runs here.
    EXPECT_EQ(attempt(3).front().text, "Other Gameを起動すれば勝手に閉じますよ");
}

TEST_F(PopupGuardTest, NineteenthAttemptPlaysFourTextsOverSevenSeconds) {
    auto shown = attempt(19);
    // The fifth entry is the original message, put back after the last wait.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].text, "ハードディスクフォーマット\r\n始めるよ！");
    EXPECT_EQ(shown[1].text, "Ｂドライブフォーマット開始・・・");
    EXPECT_EQ(shown[2].text, "え、Ｂドライブなんて無い？");
    EXPECT_EQ(shown[3].text, "Σ(ﾟдﾟlll)ｶﾞｰﾝ");
    // Each wait lasts a little more than asked, as the real one does.
    const std::uint64_t expected[] = {0, 2000, 4000, 6000, 7000};
    // The waits of 2000, 2000, 2000 and 1000 ms add up to the expected times. The margin of 4 ms
    // covers the small excess of four waits.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].at, expected[i]) << i;
        EXPECT_LE(shown[i].at, expected[i] + 4) << i;
    }
}

TEST_F(PopupGuardTest, ClosesWithoutProtestWhenTheProgramClosesIt) {
    // The flag tells a close by the user from one by the program. Either a false flag or a program
    // that is already closing lets the popup go, with no text shown and no attempt counted.
    EXPECT_TRUE(guard.closeRequest(app, false, label));
    app.Closing = true;
    EXPECT_TRUE(guard.closeRequest(app, true, label));
    EXPECT_TRUE(label.shown.empty());
    EXPECT_EQ(guard.CloseAttempts(), 0);
}

TEST(PopupProtestTest, ListEscalatesAndEnds) {
    struct Case {
        int n;
        std::string first;
        std::size_t steps;
    };
    // Samples of single texts and animations. The pairs 111 and 199, and 200 and 5000, pin both
    // sides of the step at 200 and show that high counts still get a text.
    const Case cases[] = {
        {8, "閉じないでください。", 1},
        {17, "ｳｿﾃﾞｽ", 1},
        {21, "おしまい", 1},
        {25, " 壁|　　                    ", 3},
        {30, " (´・ω・`)ｼｮﾎﾞｰﾝ                        ", 9},
        {45, " (´∀｀  )　                         ", 8},
        {55, " m9(^Д^)  　　　　       　　　　　　　　　　　　　　　　　　　　　　　　　 ", 8},
        {90, " m9(^Д^)ﾌﾟｷﾞｬｰ!  　　　　　　　　　　　　　　　　　　　　　　　　　　　　　 ", 7},
        {105, "暇ですか？", 1},
        {110, "ちょｗどんだけ暇ですかっ！？", 1},
        {111, "まじでおしまい", 1},
        {199, "まじでおしまい", 1},
        {200, " っ 「キング・オブ・ひまじん」", 1},
        {5000, " っ 「キング・オブ・ひまじん」", 1},
    };
    for (const Case& c : cases) {
        auto steps = closeProtest(c.n, "G");
        // Guards front() and back() below, which need at least one step.
        ASSERT_EQ(steps.size(), c.steps) << c.n;
        EXPECT_EQ(steps.front().text, c.first) << c.n;
        // The last step has no wait of its own.
        EXPECT_EQ(steps.back().waitAfterMs, 0) << c.n;
    }
}

TEST(PopupProtestTest, FastForwardRepeatsAnimationsWithShorterWaits) {
    auto waits = [](int n) {
        std::vector<int> w;
        for (const auto& s : closeProtest(n, "G")) {
            w.push_back(s.waitAfterMs);
        }
        return w;
    };
    EXPECT_EQ(waits(45), (std::vector<int>{2000, 1000, 1000, 2000, 1000, 1000, 1000, 0}));
    // Attempt 80 has the waits of attempt 45 halved, 4500 ms in all instead of 9000.
    EXPECT_EQ(waits(80), (std::vector<int>{1000, 500, 500, 1000, 500, 500, 500, 0}));
    EXPECT_EQ(waits(65), (std::vector<int>{1000, 500, 500, 500, 500, 500, 500, 500, 0}));
    EXPECT_EQ(waits(90), (std::vector<int>{250, 500, 500, 500, 500, 500, 0}));
    // This animation ends on the picture it began with.
    EXPECT_EQ(closeProtest(45, "G").back().text, closeProtest(45, "G").front().text);
    EXPECT_EQ(closeProtest(60, "G").back().text, closeProtest(25, "G").back().text);
}

// The arguments are the outer size, the client size and the label size; the result is the new
// outer size and the label's left and top. In the first case the frame is 394 - 386 = 8 and 80 -
// 50 = 30, and the label goes to (386 - 200) / 2 = 93 and (50 - 21) / 2 = 14, rounded down. Width
// and height grow separately: 2 * 8 + 500 = 516 across, 2 * 30 + 60 = 120 down.
TEST(PopupFitTest, CentresAFittingLabelAndGrowsForALargerOne) {
    // Frame: 8 px across, 30 px down.
    EXPECT_EQ(fitPopupLabel({394, 80}, {386, 50}, {200, 21}), (PopupFit{{394, 80}, 93, 14}));
    // Too wide: outer width becomes twice the frame plus the label, label at the left.
    EXPECT_EQ(fitPopupLabel({394, 80}, {386, 50}, {500, 21}), (PopupFit{{516, 80}, 0, 14}));
    // Too tall as well.
    EXPECT_EQ(fitPopupLabel({394, 80}, {386, 50}, {500, 60}), (PopupFit{{516, 120}, 0, 0}));
    // An odd spare pixel is dropped, never negative.
    EXPECT_EQ(fitPopupLabel({100, 50}, {100, 50}, {99, 49}), (PopupFit{{100, 50}, 0, 0}));
}

}  // namespace
}  // namespace mv
