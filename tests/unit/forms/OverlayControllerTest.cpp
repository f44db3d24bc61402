#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/OverlayController.h"
#include "platform/Clock.h"
#include "run/CopyShield.h"
#include "support/UiFixture.h"
#include "support/RecordingOverlayView.h"

namespace mv {
namespace {

// The game's client area of 800 x 600 at 100, 130 on the screen (a frame of 4 and a title of
// 26 around it at 96, 100); the panel of two lines is 180 x 40 (the view's 10 px a character).
class OverlayControllerTest : public ::testing::Test {
  protected:
    OverlayControllerTest() {
        game = run.windows.addWindow(kDefaultTargetWindowName, PixelBlock(800, 600));
        run.windows.setFrame(game, 4, 26);
        run.windows.moveTo(game, 96, 100);
        run.windows.setForeground(game);
        run.app.extended.Overlay = true;
        // No capture area near the top-right corner.
        for (CaptureRect& a : run.app.settings.CaptureArea)
            a = {10, 500, 40, 12};
    }
    void tick() { run.clock.advance(OverlayController::kFollowMs); }

    test::FakeRun run;
    test::RecordingOverlayView view;
    std::vector<std::string> lines{"next level in 1:00", "recent 6.00 %/h"};
    WindowHandle game;
    OverlayController overlay{run.app, view, [this] { return lines; }};
};

TEST_F(OverlayControllerTest, OffByDefaultItNeverShows) {
    run.app.extended = ExtendedSettings{};
    overlay.applySettings();
    EXPECT_FALSE(overlay.timer().enabled());
    run.clock.advance(5000);
    EXPECT_EQ(view.shows, 0);
    EXPECT_TRUE(run.windows.overlays().empty());
}

TEST_F(OverlayControllerTest, ItLiesInTheCornerOfTheGameAndFollowsIt) {
    overlay.applySettings();
    EXPECT_TRUE(overlay.timer().enabled());
    EXPECT_EQ(overlay.timer().interval(), 250);
    ASSERT_TRUE(view.visible);
    EXPECT_EQ(view.rect.left, 100 + 800 - 8 - 180);
    EXPECT_EQ(view.rect.top, 130 + 8);
    EXPECT_EQ(view.lines, lines);
    EXPECT_EQ(view.opacity, 80);
    EXPECT_FALSE(view.translucent) << "no compositor: an opaque panel";
    EXPECT_EQ(run.windows.overlays(), std::vector<WindowHandle>{view.handle});
    EXPECT_EQ(run.windows.stackedAbove().back(), game);

    // Moved, resized, another corner, another opacity, a compositor: at the next tick.
    run.windows.moveTo(game, 300, 200);
    run.windows.setClient(game, PixelBlock(640, 480));
    run.app.extended.OverlayCorner = 2;
    run.app.extended.OverlayOpacity = 30;
    run.windows.setCompositing(true);
    lines.push_back("today +1.25 %");
    tick();
    EXPECT_EQ(view.rect.left, 304 + 8);
    EXPECT_EQ(view.rect.top, 230 + 480 - 8 - 60);
    EXPECT_EQ(view.lines.size(), 3u);
    EXPECT_EQ(view.opacity, 30);
    EXPECT_TRUE(view.translucent);
    EXPECT_EQ(run.windows.overlays().size(), 1u) << "made an overlay once";
}

// Hidden while the game is not in front, not found, too small, or logging is stopped (no
// lines); back by itself when that ends.
TEST_F(OverlayControllerTest, ItHidesAndComesBack) {
    overlay.applySettings();
    ASSERT_TRUE(view.visible);
    const WindowHandle other = run.windows.addWindow("editor", PixelBlock(300, 300));
    struct Step {
        const char* name;
        std::function<void()> cause;
        std::function<void()> undo;
    };
    const Step steps[] = {
        {"another window in front", [&] { run.windows.setForeground(other); },
         [&] { run.windows.setForeground(game); }},
        {"nothing in front", [&] { run.windows.setForeground({}); },
         [&] { run.windows.setForeground(game); }},
        {"the game minimised, still the foreground window",
         [&] { run.windows.setVisible(game, false); }, [&] { run.windows.setVisible(game, true); }},
        {"the game renamed", [&] { run.windows.setTitle(game, "x"); },
         [&] { run.windows.setTitle(game, kDefaultTargetWindowName); }},
        {"logging stopped", [&] { lines.clear(); }, [&] { lines = {"measuring"}; }},
        {"a game smaller than the panel", [&] { run.windows.setClient(game, PixelBlock(100, 40)); },
         [&] { run.windows.setClient(game, PixelBlock(800, 600)); }},
    };
    for (const Step& s : steps) {
        s.cause();
        tick();
        EXPECT_FALSE(view.visible) << s.name;
        s.undo();
        tick();
        EXPECT_TRUE(view.visible) << s.name;
    }
    run.app.extended.Overlay = false;
    overlay.applySettings();
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(overlay.timer().enabled());
}

TEST_F(OverlayControllerTest, ItSlidesOffACaptureAreaAndSaysSoOnce) {
    run.app.settings.CaptureArea[1] = {700, 20, 50, 10};
    overlay.applySettings();
    for (int i = 0; i < 5; ++i)
        tick();
    ASSERT_TRUE(view.visible);
    EXPECT_EQ(view.rect.left, 100 + 700 - 180);
    const auto entries = run.debugLines();
    EXPECT_EQ(
        std::count(entries.begin(), entries.end(), "Overlay Moved Off Capture Area : 620, 138 "),
        1);
}

// A screenshot holds it out of the way: hidden before the copy, with time for the game to paint
// what it covered, kept hidden through nested holds and the ticks between them, back after.
TEST_F(OverlayControllerTest, CopiesHoldItOutOfTheWay) {
    overlay.applySettings();
    ASSERT_TRUE(view.visible);
    ASSERT_EQ(run.app.copyShield, &overlay);
    const std::uint64_t start = run.clock.now();
    {
        const CopyShieldHold series(run.app);
        EXPECT_FALSE(view.visible);
        EXPECT_GE(run.clock.now() - start, 100u);
        {
            const CopyShieldHold shot(run.app);
            run.clock.advance(1000);
        }
        run.clock.advance(1000);
        EXPECT_FALSE(view.visible);
        EXPECT_EQ(view.hides, 1);
    }
    EXPECT_TRUE(view.visible);
    // Not shown: a hold hides nothing and waits for nothing.
    run.windows.setForeground({});
    tick();
    const std::uint64_t hidden = run.clock.now();
    {
        const CopyShieldHold shot(run.app);
        EXPECT_EQ(run.clock.now(), hidden);
    }
    EXPECT_FALSE(view.visible);
}

}  // namespace
}  // namespace mv
