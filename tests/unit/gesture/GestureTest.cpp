#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/MainController.h"
#include "gesture/GestureBeep.h"
#include "screenshot/ImageWriter.h"
#include "support/FakeMainView.h"
#include "support/UiFixture.h"

namespace mv {
namespace {

using Source = MouseRecord::Source;

constexpr MouseRecord kLd{Source::LeftButton, true};
constexpr MouseRecord kLu{Source::LeftButton, false};
constexpr MouseRecord kRd{Source::RightButton, true};
constexpr MouseRecord kRu{Source::RightButton, false};
constexpr MouseRecord kMove{Source::Other, false};

// A sound sink that also notes when each tone played.
class TimedSound : public RecordingSound {
  public:
    explicit TimedSound(VirtualClock& clock) : m_clock(clock) {}
    void tone(int hz, int ms) override {
        RecordingSound::tone(hz, ms);
        times.push_back(m_clock.now());
    }
    // The waits between one tone and the next.
    std::vector<std::uint64_t> gaps() const {
        std::vector<std::uint64_t> g;
        for (std::size_t i = 1; i < times.size(); ++i) {
            g.push_back(times[i] - times[i - 1]);
        }
        return g;
    }
    std::vector<std::uint64_t> times;

  private:
    VirtualClock& m_clock;
};

// The gaps a beep code gives on the virtual clock: a wait of n ms lets n + 1 pass.
std::vector<std::uint64_t> codeGaps(std::vector<int> code) {
    std::vector<std::uint64_t> g;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0) {
            g.push_back(501);
        }
        if (code[i] == 2) {
            g.push_back(51);
        } else if (code[i] == 3) {
            g.push_back(101);
        }
    }
    return g;
}

// Clicks as "L", "R" or "B" (both buttons pressed together, then both released), one batch
// each, gapMs apart from atMs on. Returns the time of the last batch.
std::uint64_t clicks(ScriptedMouseButtons& mouse, std::uint64_t atMs, const std::string& which,
                     std::uint64_t gapMs = 100) {
    std::uint64_t t = atMs;
    for (std::size_t i = 0; i < which.size(); ++i) {
        t = atMs + i * gapMs;
        switch (which[i]) {
            case 'L':
                mouse.batch(t, {kLd, kLu});
                break;
            case 'R':
                mouse.batch(t, {kRd, kRu});
                break;
            case 'B':
                mouse.batch(t, {kLd, kRd, kLu, kRu});
                break;
        }
    }
    return t;
}

// A fresh run with gestures on, for tests that need their own start-up.
struct GestureRun {
    explicit GestureRun(std::uint32_t startTick = 0) : run(startTick) {
        run.app.settings.AutoStart = false;
        run.app.settings.Gesture = true;
    }
    test::FakeRun run;
    test::FakeView view{run.clock};
    MainController controller{run.app, view, [] {}};
};

class GestureTest : public ::testing::Test {
  public:
    GestureTest() {
        run.app.settings.AutoStart = false;
        run.app.settings.StartDelay = 0;
        run.app.settings.Gesture = true;
        run.app.settings.GestureTime = 500;
        run.app.settings.BeepBeep = 2;  // 500 Hz, 75 ms
        run.app.ports.sound = &sound;
    }

    MainController& controller() {
        if (!m_controller) {
            m_controller = std::make_unique<MainController>(run.app, view, [] {});
        }
        return *m_controller;
    }
    void startLogging() {
        controller().menuRun();
        // The first capture is due 15 s after the start; gestures come before it.
        ASSERT_TRUE(controller().measurement().logging());
    }

    std::uint64_t clicks(std::uint64_t atMs, const std::string& which) {
        return mv::clicks(run.mouse, atMs, which);
    }
    // Lets the scripted batches (and whatever they start) run.
    void settle() { run.clock.advance(10000); }

    std::string logBox() { return controller().txtLog().text(); }
    // What the log box got after mark (its size at some earlier moment).
    std::string logSince(std::size_t mark) { return logBox().substr(mark); }

    test::FakeRun run;
    TimedSound sound{run.clock};
    test::FakeView view{run.clock};

  private:
    std::unique_ptr<MainController> m_controller;
};

struct ClickCase {
    const char* name;
    std::function<void(GestureTest&, MainController&)> before;
    const char* clicks;
    std::vector<int> beep;
    const char* line;
    std::function<void(GestureTest&, MainController&)> check;
};

// Names the case in test listings and failures instead of its bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name << " (" << c.clicks << ")";
}

class ClickGestureTest : public GestureTest, public ::testing::WithParamInterface<ClickCase> {};

// Each click gesture: its command, its beep code (tones and the waits between them) and its
// line in the log box, also where the state is already as asked.
TEST_P(ClickGestureTest, RunsItsCommandBeepsItsCodeAndWritesItsLine) {
    const ClickCase& c = GetParam();
    controller().load();
    c.before(*this, controller());
    sound.clear();
    sound.times.clear();
    const std::string logBefore = logBox();
    const std::uint64_t last = clicks(run.clock.now() + 100, c.clicks);
    settle();

    c.check(*this, controller());
    ASSERT_FALSE(sound.times.empty());
    // Right after the last click, once the command has done its own short waits.
    EXPECT_GE(sound.times.front(), last);
    EXPECT_LT(sound.times.front(), last + 10);
    EXPECT_EQ(sound.gaps(), codeGaps(c.beep));
    for (const auto& played : sound.played()) {
        EXPECT_EQ(played, (RecordingSound::Played{false, 500, 75}));
    }
    EXPECT_EQ(logBox().substr(logBefore.size()), std::string(c.line) + "\r\n");
    EXPECT_TRUE(controller().gestureWindow().GestureText().empty());
}

const MainMenuState kSuspendedMenu{false, true, "ロギング", true};
const MainMenuState kLoggingMenu{false, true, "ロギング", false};

auto logging = [](GestureTest& t, MainController&) { t.startLogging(); };
auto suspended = [](GestureTest& t, MainController& c) {
    t.startLogging();
    c.cmdTempStop();
    ASSERT_TRUE(c.SuspendMode());
};
auto idle = [](GestureTest&, MainController&) {};
auto withSettings = [](bool money, bool watch) {
    return [money, watch](GestureTest& t, MainController& c) {
        t.run.app.settings.MoneyScan = money;
        t.run.app.settings.DoHLCheckExec = watch;
        c.watch().applySettings();
    };
};
auto expectSuspended = [](bool on) {
    return [on](GestureTest&, MainController& c) {
        EXPECT_EQ(c.SuspendMode(), on);
        EXPECT_EQ(c.menuState(), on ? kSuspendedMenu : kLoggingMenu);
        EXPECT_EQ(c.captureTimer().enabled(), !on);
    };
};
auto expectSettings = [](bool money, bool watch) {
    return [money, watch](GestureTest& t, MainController& c) {
        EXPECT_EQ(t.run.app.settings.MoneyScan, money);
        EXPECT_EQ(t.run.app.settings.DoHLCheckExec, watch);
        EXPECT_EQ(c.watch().timDoHLInterval().enabled(), watch);
    };
};

INSTANTIATE_TEST_SUITE_P(
    Table, ClickGestureTest,
    ::testing::Values(
        ClickCase{"SuspendWhileLogging",
                  logging,
                  "LRLL",
                  {1, 2, 1, 1},
                  "マウスジェスチャ：時給測定一時停止",
                  expectSuspended(true)},
        ClickCase{"SuspendWhileSuspended",
                  suspended,
                  "LRLL",
                  {1, 2, 1, 1},
                  "マウスジェスチャ：時給測定一時停止",
                  expectSuspended(true)},
        ClickCase{"ResumeWhileSuspended",
                  suspended,
                  "LRLR",
                  {1, 2, 1, 2},
                  "マウスジェスチャ：時給測定一時停止 解除",
                  expectSuspended(false)},
        ClickCase{"ResumeWhileLogging",
                  logging,
                  "LRLR",
                  {1, 2, 1, 2},
                  "マウスジェスチャ：時給測定一時停止 解除",
                  expectSuspended(false)},
        ClickCase{"MoneyScanOn",
                  withSettings(false, false),
                  "LRRL",
                  {1, 2, 2, 1},
                  "マウスジェスチャ：両時給測定開始",
                  expectSettings(true, false)},
        ClickCase{"MoneyScanOff",
                  withSettings(true, false),
                  "LRRR",
                  {1, 2, 2, 2},
                  "マウスジェスチャ：両時給測定停止",
                  expectSettings(false, false)},
        ClickCase{"WatchOn",
                  withSettings(false, false),
                  "RLLL",
                  {2, 1, 1, 1},
                  "マウスジェスチャ：自動撮影 監視開始",
                  expectSettings(false, true)},
        ClickCase{"WatchOnWhileOn",
                  withSettings(false, true),
                  "RLLL",
                  {2, 1, 1, 1},
                  "マウスジェスチャ：自動撮影 監視開始",
                  expectSettings(false, true)},
        ClickCase{"WatchOff",
                  withSettings(false, true),
                  "RLLR",
                  {2, 1, 1, 2},
                  "マウスジェスチャ：自動撮影 監視終了",
                  expectSettings(false, false)},
        ClickCase{"CaptureWhileStopped",
                  idle,
                  "RRRR",
                  {2, 2, 2, 2},
                  "マウスジェスチャ：時給サイクルタイマリセット",
                  [](GestureTest& t, MainController&) {
                      // No game window: a capture would have shown the popup.
                      EXPECT_FALSE(t.run.app.PopupShown);
                  }},
        ClickCase{"CaptureWhileLogging",
                  logging,
                  "RRRR",
                  {2, 2, 2, 2},
                  "マウスジェスチャ：時給サイクルタイマリセット",
                  [](GestureTest& t, MainController&) { EXPECT_TRUE(t.run.app.PopupShown); }},
        ClickCase{"PrintScreen",
                  [](GestureTest& t, MainController&) {
                      WindowHandle game =
                          t.run.windows.addWindow("KARVU Client 2.0", PixelBlock(40, 30));
                      t.run.windows.setForeground(game);
                      t.run.app.settings.SaveFormat = ".bmp";
                  },
                  "BB",
                  {3, 3},
                  "マウスジェスチャ：プリントスクリーン",
                  [](GestureTest& t, MainController&) {
                      ASSERT_TRUE(t.run.app.imageWriter);
                      t.run.app.imageWriter->waitIdle();
                      std::vector<std::string> files;
                      for (const auto& f :
                           std::filesystem::directory_iterator(t.run.folder + "/ss")) {
                          files.push_back(f.path().filename().string());
                      }
                      // Taken at the second press of both, 200 ms after the start.
                      EXPECT_EQ(files, std::vector<std::string>{"PrtScr_20070309210507.bmp"});
                      EXPECT_TRUE(t.run.logged("OnLine Print Screen ･･･ End "));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The grammar: which batches, at which times, fire which gesture.
struct Batch {
    std::uint64_t at;
    std::vector<MouseRecord> records;
};
struct GrammarCase {
    const char* name;
    std::vector<Batch> batches;
    std::vector<std::string> lines;  // what the log box gets
    std::string textAfter;           // GestureText at the end
};

void PrintTo(const GrammarCase& c, std::ostream* out) {
    *out << c.name;
}

class GrammarTest : public GestureTest, public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(GrammarTest, FiresWhatTheLastTenTokensSpell) {
    const GrammarCase& c = GetParam();
    controller().load();
    for (const Batch& b : c.batches) {
        run.mouse.batch(b.at, b.records);
    }
    settle();
    std::string expected;
    for (const auto& line : c.lines) {
        expected += line + "\r\n";
    }
    EXPECT_EQ(logBox(), expected);
    EXPECT_EQ(controller().gestureWindow().GestureText(), c.textAfter);
}

const std::vector<MouseRecord> L{kLd, kLu};
const std::vector<MouseRecord> R{kRd, kRu};

INSTANTIATE_TEST_SUITE_P(
    Table, GrammarTest,
    ::testing::Values(
        // The pause restarts the gesture with the last click.
        GrammarCase{"PauseRestarts", {{100, L}, {200, R}, {300, L}, {800, L}}, {}, "LdLu"},
        // Just within the time a batch still extends the gesture.
        GrammarCase{"JustInTime",
                    {{100, L}, {599, R}, {1098, L}, {1597, L}},
                    {"マウスジェスチャ：時給測定一時停止"},
                    ""},
        GrammarCase{"StrayRightClickFirst",
                    {{100, R}, {200, L}, {300, R}, {400, L}, {500, L}},
                    {"マウスジェスチャ：時給測定一時停止"},
                    ""},
        // L R R R is complete at the third right click; the fourth starts anew.
        GrammarCase{"FourthRightClickStartsAnew",
                    {{100, L}, {200, L}, {300, R}, {400, R}, {500, R}, {600, R}},
                    {"マウスジェスチャ：両時給測定停止"},
                    "RdRu"},
        // Only the last ten tokens stay: the L R L L at the front is gone by the time the
        // text is looked at.
        GrammarCase{"OnlyTheLastTenTokens",
                    {{100, {kLd, kLu, kRd, kRu, kLd, kLu}}, {200, {kLd, kLu, kLd, kRd, kLu, kRu}}},
                    {},
                    "RdRuLdLuLdLuLdRdLuRu"},
        GrammarCase{"ShortOfEightTokens", {{100, L}, {200, R}, {300, L}}, {}, "LdLuRdRuLdLu"},
        // One read brings L R L L L: the text then spells the pause and, from its second
        // click on, R L L L too; the gestures are looked for in the table's order, so only
        // the pause runs.
        GrammarCase{"SeveralClicksInOneBatch",
                    {{100, {kLd, kLu, kRd, kRu, kLd, kLu, kLd, kLu, kLd, kLu}}},
                    {"マウスジェスチャ：時給測定一時停止"},
                    ""},
        // Movement and wheel neither extend the gesture nor renew its time.
        GrammarCase{"MovementChangesNothing",
                    {{100, L}, {200, R}, {300, L}, {500, {kMove, kMove}}, {801, L}},
                    {},
                    "LdLu"},
        GrammarCase{"MovementBetweenTokens",
                    {{100, {kLd, kMove, kLu}}, {200, R}, {300, {kMove, kLd, kLu}}, {400, L}},
                    {"マウスジェスチャ：時給測定一時停止"},
                    ""},
        GrammarCase{"BothButtonsOnce", {{100, {kLd, kRd, kLu, kRu}}}, {}, "LdRdLuRu"},
        // Pressed in either order, released in either order, then both pressed again; it
        // fires with the release that brings the text to eight tokens.
        GrammarCase{"BothButtonsTwiceInAnyOrder",
                    {{100, {kRd, kLd, kRu, kLu}}, {200, {kRd, kLd}}, {300, {kLu, kRu}}},
                    {"マウスジェスチャ：プリントスクリーン"},
                    ""},
        GrammarCase{"BothButtonsOnceAmongClicks",
                    {{100, {kRd, kLd, kRu, kLu}}, {200, L}, {300, L}},
                    {},
                    "RdLdRuLuLdLuLdLu"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GestureTest, WithBeepsOffEveryGestureWorksSilently) {
    run.app.settings.BeepBeep = 0;
    controller().load();
    startLogging();
    const std::size_t mark = logBox().size();
    clicks(100, "LRLL");
    clicks(1000, "LRRL");
    settle();
    EXPECT_TRUE(controller().SuspendMode());
    EXPECT_TRUE(run.app.settings.MoneyScan);
    EXPECT_TRUE(sound.played().empty());
    EXPECT_EQ(logSince(mark),
              "マウスジェスチャ：時給測定一時停止\r\nマウスジェスチャ：両時給測定開始\r\n");
}

TEST_F(GestureTest, AGestureMadeDuringABeepCodeStartsFromScratch) {
    controller().load();
    startLogging();
    const std::size_t mark = logBox().size();
    // The code of the first lasts about 1.6 s; the second gesture comes in the middle of it.
    clicks(100, "LRLL");
    clicks(800, "LRRL");
    settle();
    EXPECT_TRUE(controller().SuspendMode());
    EXPECT_TRUE(run.app.settings.MoneyScan);
    EXPECT_EQ(logSince(mark),
              "マウスジェスチャ：両時給測定開始\r\nマウスジェスチャ：時給測定一時停止\r\n");
}

TEST_F(GestureTest, GroupsOfTheBeepCode) {
    struct Case {
        std::vector<int> code;
        std::size_t tones;
    };
    for (const Case& c : {Case{{1, 0, 2, 2}, 1}, Case{{2, 3, 0, 0}, 4}, Case{{0, 1, 1, 1}, 0},
                          Case{{3, 3, 0, 0}, 4}, Case{{1, 1, 1, 2}, 5}}) {
        sound.clear();
        sound.times.clear();
        GestureBeep(run.app, c.code[0], c.code[1], c.code[2], c.code[3]);
        EXPECT_EQ(sound.played().size(), c.tones);
        std::vector<int> played = c.code;
        auto end = std::find(played.begin(), played.end(), 0);
        played.erase(end, played.end());
        EXPECT_EQ(sound.gaps(), codeGaps(played));
    }
}

TEST(GestureWrapTest, APauseAcrossTheCounterWrapRestartsTheGesture) {
    GestureRun g(4294967295u - 350);  // the counter wraps 351 ms in
    g.controller.load();
    clicks(g.run.mouse, 100, "LRL");
    clicks(g.run.mouse, 1000, "L");
    g.run.clock.advance(10000);
    EXPECT_EQ(g.controller.txtLog().text(), "");
    EXPECT_EQ(g.controller.gestureWindow().GestureText(), "LdLu");
}

TEST(GestureStartUpTest, StartUpLoadsTheWindowWhenGestureIsOn) {
    for (bool on : {false, true}) {
        GestureRun g;
        g.run.app.settings.Gesture = on;
        g.controller.load();
        EXPECT_EQ(g.controller.gestureWindow().loaded(), on);
        EXPECT_EQ(g.run.mouse.acquired(), on);
        auto lines = g.run.debugLines();
        std::vector<std::string> expected = {"Program StartUp Complete "};
        if (on) {
            expected.insert(expected.begin(),
                            {"DirectX Loding ･･･ ", "Mouse Events Acquire ･･･ Successfull "});
        }
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - expected.size(), lines.end()), expected);
    }
}

TEST_F(GestureTest, UnloadAndLoadAgainKeepWorkingAndASecondLoadDoesNothing) {
    controller().load();
    controller().loadGestureWindow();
    EXPECT_EQ(run.mouse.opens(), 1);
    startLogging();
    const std::size_t mark = logBox().size();

    controller().unloadGestureWindow();
    EXPECT_FALSE(run.mouse.isOpen());
    auto lines = run.debugLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Mouse Events UnAcquire ");
    EXPECT_EQ(lines.back(), "DirectX UnLoding ･･･ End ");
    clicks(run.clock.now() + 100, "LRLL");
    settle();
    EXPECT_FALSE(controller().SuspendMode());
    EXPECT_EQ(logSince(mark), "");

    controller().loadGestureWindow();
    EXPECT_EQ(run.mouse.opens(), 2);
    clicks(run.clock.now() + 100, "LRLL");
    settle();
    EXPECT_TRUE(controller().SuspendMode());
    EXPECT_EQ(logSince(mark), "マウスジェスチャ：時給測定一時停止\r\n");
}

TEST_F(GestureTest, ClosingUnloadsTheWindowBeforeTheEnd) {
    controller().load();
    controller().closeProgram();
    EXPECT_FALSE(run.mouse.isOpen());
    auto lines = run.debugLines();
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Closing Program ･･･ "), at("Mouse Events UnAcquire "));
    EXPECT_EQ(at("Mouse Events UnAcquire ") + 1, at("DirectX UnLoding ･･･ End "));
    EXPECT_LT(at("DirectX UnLoding ･･･ End "), at("End of the Program "));
}

struct FailureCase {
    MouseButtons::OpenResult result;
    const char* line;
    const char* box;
};

TEST(GestureFailureTest, AFailedSetUpIsToldOnceAndTheProgramRunsOnWithoutGestures) {
    for (const FailureCase& c :
         {FailureCase{MouseButtons::OpenResult::NoInput,
                      "It was mistake to Create DirectInput Object ",
                      "DirectInputオブジェクトが生成できません。"},
          FailureCase{MouseButtons::OpenResult::NoDevice,
                      "It was mistake to Create DirectInputDevice Object ",
                      "Mouse用DirectInputDeviceオブジェクトが生成できません。"}}) {
        GestureRun g;
        g.run.mouse.setOpenResult(c.result);
        g.controller.load();
        const auto& asked = g.run.questions.asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, c.box);
        EXPECT_EQ(asked[0].buttons, MsgButtons::Ok);
        auto lines = g.run.debugLines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], "DirectX Loding ･･･ ");
        EXPECT_EQ(lines[lines.size() - 2], c.line);
        EXPECT_EQ(lines.back(), "Program StartUp Complete ");
        EXPECT_TRUE(g.controller.gestureWindow().loaded());
        EXPECT_FALSE(g.run.mouse.acquired());

        // Loaded without a device: a second load asks nothing, and the unload has no device
        // to give back.
        g.controller.loadGestureWindow();
        EXPECT_EQ(asked.size(), 1u);
        g.controller.unloadGestureWindow();
        lines = g.run.debugLines();
        EXPECT_EQ(lines[lines.size() - 2], "Program StartUp Complete ");
        EXPECT_EQ(lines.back(), "DirectX UnLoding ･･･ End ");
    }
}

TEST_F(GestureTest, ACallbackForAnotherHandleOrAFailedReadChangesNothing) {
    controller().load();
    clicks(100, "L");
    settle();
    const std::uint32_t tick = controller().gestureWindow().GestureTick();
    run.mouse.setReadsFail(true);
    clicks(run.clock.now() + 100, "R");
    settle();
    EXPECT_EQ(controller().gestureWindow().GestureText(), "LdLu");
    EXPECT_EQ(controller().gestureWindow().GestureTick(), tick);

    run.mouse.setReadsFail(false);
    FormDirectX& window = controller().gestureWindow();
    window.DXCallback(ScriptedMouseButtons::kHandle + 1);
    EXPECT_EQ(window.GestureText(), "LdLu");
}

}  // namespace
}  // namespace mv
