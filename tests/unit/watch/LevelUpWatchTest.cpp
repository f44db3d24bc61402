#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>

#include "forms/MainController.h"
#include "platform/fake/GameScreen.h"
#include "screenshot/ImageWriter.h"
#include "support/UiFixture.h"
#include "unit/screenshot/SilentView.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFired = "DEAD OR HAPPY LIVE Print Screen ･･･ End ";
// A reading that fails: nothing the glyphs match.
constexpr std::optional<long long> kUnreadable;

// The program beside the game, logging, with the watch on at 100 ms.
struct WatchRig {
    WatchRig() {
        Settings& s = run.app.settings;
        s.StartDelay = 0;
        s.AutoStart = false;
        s.DoHLCheckExec = true;
        s.DoHLInterval = 100;
        s.SaveFormat = ".bmp";
        game = run.windows.addWindow(kDefaultTargetWindowName, PixelBlock(800, 600));
        run.windows.setForeground(game);
        controller.load();
    }
    void show(std::optional<long long> expHundredths) {
        run.windows.setClient(
            game, expHundredths ? GameScreen::render(run.app.settings, {level, *expHundredths, 0})
                                : PixelBlock(800, 600));
    }
    // One watch tick with the game showing this percentage.
    void tickWith(std::optional<long long> expHundredths) {
        show(expHundredths);
        run.clock.advance(100);
    }
    int fired() const {
        auto lines = run.debugLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), kFired));
    }
    std::vector<std::string> shots() {
        if (run.app.imageWriter) {
            run.app.imageWriter->waitIdle();
        }
        std::vector<std::string> names;
        if (fs::exists(fsPath(run.folder + "/ss"))) {
            for (const auto& entry : fs::directory_iterator(fsPath(run.folder + "/ss"))) {
                names.push_back(utf8Path(entry.path().filename()));
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    int level = 10;
    test::FakeRun run;
    test::SilentView view;
    MainController controller{run.app, view, [] {}};
    WindowHandle game;
};

class LevelUpWatchTest : public ::testing::Test, protected WatchRig {};

TEST_F(LevelUpWatchTest, FiresWhenThePercentageFallsAfterARise) {
    struct Case {
        const char* name;
        std::vector<std::optional<long long>> readings;
        int fires;
        long long lastGainHundredths;  // DoHLExp.LastGain afterwards, in hundredths of a percent
    };
    const Case cases[] = {
        {"rise from the reset, rise, fall", {4567, 4580, 5}, 1, 13},
        {"a level-up that lands on 0.00 %", {4567, 4580, 0}, 1, 13},
        {"rise from the reset, then a fall", {1234, 1200}, 1, 1234},
        {"no change from the reset", {0, 0}, 0, 0},
        {"the same reading on every tick", {4580, 4580, 4580, 4580}, 0, 4580},
        {"a failed reading in between", {4580, kUnreadable, 4580}, 0, 4580},
        {"two falls in a row", {4580, 100, 50}, 2, 4580},
        {"the first reading after a reset never fires", {4580}, 0, 4580},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchRig fresh;
        fresh.controller.menuRun();
        for (auto reading : c.readings) {
            fresh.tickWith(reading);
        }
        EXPECT_EQ(fresh.fired(), c.fires);
        EXPECT_EQ(fresh.shots().size(), 4u * c.fires);
        EXPECT_EQ(fresh.controller.watch().DoHLExp.LastGain,
                  Fixed::fromInt(c.lastGainHundredths) / Fixed::fromInt(100));
    }
}

TEST_F(LevelUpWatchTest, ASeriesIsFourShotsWithOneStampAndOneLogLine) {
    run.app.DebugMode = true;
    controller.menuRun();
    for (long long exp : {4567, 4580, 5}) {
        tickWith(exp);
    }
    const std::vector<std::string> names = shots();
    ASSERT_EQ(names.size(), 4u);
    const std::regex name(R"(LvUP_(\d{14})_([abcd])\.bmp)");
    std::smatch first;
    ASSERT_TRUE(std::regex_match(names[0], first, name)) << names[0];
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(names[i], "LvUP_" + first[1].str() + "_" + char('a' + i) + ".bmp");
    }
    // Started 21:05:07 on 2007-03-09; the fall came at the third tick.
    EXPECT_EQ(first[1].str(), "20070309210507");
    const DoHLRecord& record = controller.watch().DoHLExp;
    EXPECT_EQ(record.Current, Fixed::parse("0.05").value());
    EXPECT_EQ(record.Previous, record.Current);
    EXPECT_EQ(record.Delta, Fixed::parse("-45.75").value());
    const std::string& log = controller.txtLog().text();
    const std::string line = "03/09 21:05  LvUP or Dead 検出 \r\n";
    ASSERT_GE(log.size(), line.size());
    EXPECT_EQ(log.substr(log.size() - line.size()), line);
    // The copies, whole windows with their frames, about 300 ms apart.
    std::vector<long long> copiedAt;
    const std::regex copied(R"(Window Image Copied : .*LvUP_\d{14}_[abcd]\.bmp at (\d+) ms )");
    for (const std::string& entry : run.debugLines()) {
        std::smatch m;
        if (std::regex_match(entry, m, copied)) {
            copiedAt.push_back(std::stoll(m[1].str()));
        }
    }
    ASSERT_EQ(copiedAt.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_GE(copiedAt[i] - copiedAt[i - 1], 300);
        EXPECT_LE(copiedAt[i] - copiedAt[i - 1], 310);
    }
}

// The overlay over the game is out of the way for the whole series: hidden once, long enough
// before the first copy for the game to paint what it covered, and back after the last.
TEST_F(LevelUpWatchTest, ASeriesHoldsTheOverlayOutOfTheWayOnce) {
    run.app.DebugMode = true;
    run.app.extended.Overlay = true;
    controller.applyOverlaySettings();
    controller.menuRun();
    run.clock.advance(OverlayController::kFollowMs);
    tickWith(4567);
    tickWith(4580);
    ASSERT_TRUE(view.overlay.visible);
    std::uint64_t hiddenAt = 0;
    view.overlay.onHide = [&] { hiddenAt = run.clock.now(); };
    tickWith(5);
    ASSERT_EQ(shots().size(), 4u);
    EXPECT_EQ(view.overlay.hides, 1);
    std::vector<std::uint64_t> copiedAt;
    const std::regex copied(R"(Window Image Copied : .* at (\d+) ms )");
    for (const std::string& entry : run.debugLines()) {
        std::smatch m;
        if (std::regex_match(entry, m, copied))
            copiedAt.push_back(std::stoull(m[1].str()));
    }
    ASSERT_EQ(copiedAt.size(), 4u);
    EXPECT_GE(copiedAt[0], hiddenAt + OverlayController::kRepaintWaitMs);
    run.clock.advance(OverlayController::kFollowMs);
    EXPECT_TRUE(view.overlay.visible);
}

// With LevelUpNotify a series ends with one notice: the level the game shows after the shots and
// where they went. A game no longer in front by then gives a notice without a level.
TEST_F(LevelUpWatchTest, ASeriesTellsTheDesktopItsLevelAndShotsWhenAsked) {
    struct Case {
        const char* name;
        bool notify;
        bool gameBehindAtTheEnd;
        const char* summary;  // of the one notice; nullptr for none
    };
    const Case cases[] = {
        {"off by default", false, false, nullptr},
        {"on", true, false, "LvUP or Dead 検出  Lv 11"},
        {"on, the game behind another window by the last shot", true, true, "LvUP or Dead 検出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchRig fresh;
        fresh.run.app.extended.LevelUpNotify = c.notify;
        fresh.controller.menuRun();
        fresh.tickWith(4567);
        fresh.tickWith(4580);
        fresh.level = 11;
        if (c.gameBehindAtTheEnd) {
            const WindowHandle editor = fresh.run.windows.addWindow("editor", PixelBlock(50, 50));
            fresh.run.clock.after(750, [&] { fresh.run.windows.setForeground(editor); });
        }
        fresh.tickWith(5);
        ASSERT_EQ(fresh.fired(), 1);
        const std::vector<std::string> names = fresh.shots();
        ASSERT_EQ(names.size(), 4u);
        const auto& shown = fresh.run.notifications.shown();
        if (!c.summary) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].summary, c.summary);
        EXPECT_EQ(shown[0].body, "スクリーンショット 4枚: " + fresh.run.folder + "/ss/\n" +
                                     names[0] + " ～ " + names[3]);
    }
}

// A desktop without a notification service: one debug line, and the series as without the
// notice: four shots 300 ms apart, no question, no popup.
TEST_F(LevelUpWatchTest, WithoutANotificationServiceOneDebugLineAndNothingElse) {
    run.app.extended.LevelUpNotify = true;
    run.notifications.unavailable = "no service here";
    controller.menuRun();
    tickWith(4567);
    tickWith(4580);
    const std::size_t popups = run.popup.calls().size();
    const std::size_t lines = run.debugLines().size();
    tickWith(5);
    EXPECT_EQ(shots().size(), 4u);
    EXPECT_EQ(run.notifications.shown().size(), 1u);
    const std::vector<std::string> after = run.debugLines();
    ASSERT_GE(after.size(), lines + 2);
    EXPECT_EQ(after[after.size() - 2], kFired);
    EXPECT_EQ(after.back(), "Desktop Notification Not Shown : no service here ");
    EXPECT_TRUE(run.questions.asked().empty());
    EXPECT_EQ(run.popup.calls().size(), popups);
}

TEST_F(LevelUpWatchTest, NothingIsReadWhileTheWatchMustKeepOut) {
    auto watchCopies = [&] {
        std::size_t n = 0;
        for (const auto& copy : run.windows.copies()) {
            n += copy.clientArea && copy.sy == run.app.settings.CaptureArea[1].sy &&
                 copy.sx == run.app.settings.CaptureArea[1].sx;
        }
        return n;
    };
    // Logging stopped.
    tickWith(4580);
    tickWith(5);
    EXPECT_EQ(watchCopies(), 0u);

    // The game behind another window.
    controller.menuRun();
    WindowHandle editor = run.windows.addWindow("editor", PixelBlock(100, 100));
    run.windows.setForeground(editor);
    tickWith(4580);
    EXPECT_EQ(watchCopies(), 0u);

    // A measurement capture in progress: with Lag its reading waits, and ticks come meanwhile.
    run.windows.setForeground(game);
    run.app.settings.Lag = 50;
    show(4580);
    controller.measurement().CaptureImage();
    EXPECT_EQ(watchCopies(), 1u) << "only the measurement's own copy of the area";
    run.app.settings.Lag = 0;
    EXPECT_EQ(fired(), 0);
}

TEST_F(LevelUpWatchTest, TheTemporaryStopLeavesTheWatchRunning) {
    controller.menuRun();
    controller.cmdTempStop();
    ASSERT_TRUE(controller.SuspendMode());
    for (long long exp : {4567, 4580, 5}) {
        tickWith(exp);
    }
    EXPECT_EQ(fired(), 1);
}

TEST_F(LevelUpWatchTest, TheMeasurementsResetsMoveTheRecord) {
    controller.menuRun();
    tickWith(4567);
    tickWith(4580);
    LevelUpWatch& watch = controller.watch();
    watch.takeBase();
    EXPECT_EQ(watch.DoHLExp.Previous, Fixed::parse("45.8").value());
    watch.dropBase();
    EXPECT_EQ(watch.DoHLExp.Previous, Fixed());
    EXPECT_EQ(watch.DoHLExp.LastGain, Fixed());
    // After the drop the next reading is a rise from 0, and only a fall after it fires.
    tickWith(5);
    EXPECT_EQ(fired(), 0);
    tickWith(4);
    EXPECT_EQ(fired(), 1);
}

// The measurement's resets between two readings: the fall that follows has no rise before it
// since the resets, and takes no shots.
TEST_F(LevelUpWatchTest, AFallWithNoRiseSinceTheResetsDoesNotFire) {
    controller.menuRun();
    tickWith(4567);
    tickWith(4580);
    controller.watchDropBase();
    controller.watchTakeBase();
    tickWith(4000);
    EXPECT_EQ(fired(), 0);
    EXPECT_EQ(shots().size(), 0u);
}

TEST_F(LevelUpWatchTest, TheTimerFollowsTheSettingsAndStopsAtClosing) {
    Timer& timer = controller.watch().timDoHLInterval();
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 100);
    run.app.settings.DoHLCheckExec = false;
    run.app.settings.DoHLInterval = 2000;
    controller.watch().applySettings();
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 2000);
    run.app.settings.DoHLCheckExec = true;
    controller.watch().applySettings();
    controller.closeProgram();
    EXPECT_FALSE(timer.enabled());
}

}  // namespace
}  // namespace mv
