/*
 * Runs the capture path against a fake window system: ConvertArea copies a rectangle of a window
 * and turns it into pattern text in app.recognition, and RecognizeArea reads that text as digits.
 * The fixture sets up one game window, and the tests then move, hide, close or redraw it, or
 * change the rectangles in app.settings. The window system records its copies, so tests can also
 * check which pixels were asked for. Later tests cover the functions that return a Picture instead
 * of digits.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "run/App.h"
#include "capture/Picture.h"
#include "capture/Capture.h"
#include "capture/ConvertArea.h"
#include "platform/fake/GameScreen.h"
#include "capture/RecognizeArea.h"
#include "support/FakeApp.h"
#include "support/DebugEntries.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

// Full-screen defaults moved as when the game is played in a window.
Settings windowModeSettings() {
    // Only the origin of each rectangle moves; its width and height stay. Area 1, for example,
    // goes from 293, 552 to 296, 574.
    Settings s;
    for (CaptureRect& r : s.CaptureArea) {
        r.sx += 3;
        r.sy += 22;
    }
    return s;
}

// Every test starts with one window under the default title, showing 125, 5678 and 1234567 in
// areas 0, 1 and 2. FakeApp is a base class, so app and windows are ready before the constructor
// body draws with app.settings.
class CaptureTest : public ::testing::Test, public test::FakeApp {
  protected:
    CaptureTest() {
        app.lblCapture = &readout;
        game = windows.addWindow(kDefaultTargetWindowName,
                                 GameScreen::render(app.settings, {125, 5678, 1234567}));
    }

    // One complete reading. ConvertArea has to run first, because RecognizeArea is given only the
    // area's number and works on the pattern stored for it. Rectangle, threshold and mask are
    // looked up on each call, so a test may change the settings between two readings.
    std::string read(WindowHandle window, int area) {
        ConvertArea(app, window, app.settings.CaptureArea[area], area,
                    app.settings.BinarizeThreshold[area], app.settings.BinarizeMask[area]);
        return RecognizeArea(app, area);
    }

    CaptureReadout readout;  // the main window's
    WindowHandle game;
};

TEST_F(CaptureTest, FindsOnlyTheExactTitle) {
    windows.addWindow("KARVU Client 2.0 - helper", PixelBlock(4, 4));
    EXPECT_EQ(findTargetWindow(app), game);
    for (const char* title :
         {"KARVU Client 2.1", "KARVU Client 2.0 ", "karvu client 2.0", "KARVU Client 2.", ""}) {
        // Whole titles are compared, case included: another version number, a trailing space or a
        // missing last character is enough to find nothing.
        app.settings.TargetWindowName = title;
        EXPECT_FALSE(findTargetWindow(app)) << '"' << title << '"';
    }
}

TEST_F(CaptureTest, ForegroundTestComparesWithTheWindowInFront) {
    WindowHandle other = windows.addWindow("editor", PixelBlock(10, 10));
    windows.setForeground(other);
    EXPECT_FALSE(isForegroundWindow(app, game));
    windows.setForeground(game);
    EXPECT_TRUE(isForegroundWindow(app, game));
    // With nothing in front, the null handle would equal the foreground one, so a plain comparison
    // would say yes; a null window must still not count as being in front.
    windows.setForeground({});
    EXPECT_FALSE(isForegroundWindow(app, WindowHandle{}));
}

TEST_F(CaptureTest, ReadsTheGameScreenThroughConvertArea) {
    EXPECT_EQ(read(game, 0), "125");
    EXPECT_EQ(read(game, 1), "5678");
    EXPECT_EQ(read(game, 2), "1234567");
}

TEST_F(CaptureTest, WindowModeAreaIsCopiedFromItsOwnRectangle) {
    app.settings = windowModeSettings();
    // The constructor drew the screen with the full-screen rectangles, so the client is drawn
    // again to put the digits where the moved ones look.
    windows.setClient(game, GameScreen::render(app.settings, {7, 1234, 0}));
    EXPECT_EQ(read(game, 1), "1234");
    const auto& copy = windows.copies().back();
    EXPECT_TRUE(copy.clientArea);
    EXPECT_EQ(copy.sx, 296);
    EXPECT_EQ(copy.sy, 574);
    EXPECT_EQ(copy.width, 38);
    EXPECT_EQ(copy.height, 11);
    // The pattern has four characters for each column: 4 x 38 = 152.
    EXPECT_EQ(app.recognition.CapturedPattern[1].text().size(), 152u);
}

TEST_F(CaptureTest, AreaLeavingTheWindowReadsAsBackgroundAndFails) {
    app.settings.CaptureArea[2].sx = 780;  // 74 wide: 54 columns past the right edge
    EXPECT_EQ(read(game, 2), "");
    const std::string& text = app.recognition.CapturedPattern[2].text();
    ASSERT_EQ(text.size(), 4u * 74);
    // Columns 780 to 799 lie in the window and fill the first 20 groups. The other 54 groups must
    // be zeros, which is what background gives.
    EXPECT_EQ(text.substr(4 * 20), std::string(4 * 54, '0'));
}

// The game moved partly past a 1280 x 1024 screen's edge. What the screen cuts off comes back
// black, as from a game that keeps no hidden pixels; the digits still on screen must not pass
// for a shorter number, while the areas fully on screen read as before.
TEST_F(CaptureTest, AreaThatTheScreenCutsOffFailsAndTheOthersStillRead) {
    windows.setClient(game, GameScreen::render(app.settings, {123, 4050, 1234567}));
    windows.setScreen(1280, 1024);
    // Debug mode makes the readings write log entries, which go to the temporary folder set below.
    app.DebugMode = true;
    test::TestFolder folder;
    app.programFolder = folder.path();
    // Each row gives the window's left edge and the areas that it pushes off the screen. At -58
    // area 0, which starts at column 53, begins 5 columns left of the screen; at -300 area 1,
    // which starts at 293, begins 7 columns left of it. From 630 on, the right edge at 1280 cuts
    // area 2.
    const struct {
        int left;
        std::vector<int> cut;
    } cases[] = {{-58, {0}}, {-62, {0}}, {-300, {0, 1}}, {-310, {0, 1}}, {630, {2}}, {650, {2}}};
    const char* whole[] = {"123", "4050", "1234567"};
    for (const auto& c : cases) {
        SCOPED_TRACE("window at x = " + std::to_string(c.left));
        // Entries of the previous position would otherwise be counted again. On the first pass
        // there is no log yet, and remove then just returns false.
        std::filesystem::remove(fsPath(folder.file(kDebugLogName)));
        windows.moveTo(game, c.left, 100);
        std::vector<std::string> expected;
        for (int area = 0; area < kAreaCount; ++area) {
            const bool cut = std::find(c.cut.begin(), c.cut.end(), area) != c.cut.end();
            EXPECT_EQ(read(game, area), cut ? "" : whole[area]) << "area " << area;
            if (cut) {
                EXPECT_EQ(readout.caption(area), "NotFind");
                expected.push_back("Capture Area Outside Screen : " + std::to_string(area) + " ");
            }
        }
        // A reading in debug mode logs other entries too, so only those about the screen are kept.
        // Their order counts: one for each cut area, in rising order.
        std::vector<std::string> outside;
        for (const std::string& entry : test::debugEntries(folder.path())) {
            if (entry.starts_with("Capture Area Outside Screen")) {
                outside.push_back(entry);
            }
        }
        EXPECT_EQ(outside, expected);
    }
    // One column off each edge is enough; right at the edge is on screen.
    app.settings.CaptureArea[0] = {0, 0, 30, 9};
    // A 30 x 9 area at 1250, 1015 ends exactly at 1280, 1024 and is still whole; one more column
    // or row takes it over the edge.
    for (const auto& [left, top, read] : {std::tuple{0, 0, true},
                                          {-1, 0, false},
                                          {0, -1, false},
                                          {1250, 1015, true},
                                          {1251, 1015, false},
                                          {1250, 1016, false}}) {
        windows.moveTo(game, left, top);
        EXPECT_EQ(windows.areaOnScreen(game, true, 0, 0, 30, 9), read) << left << ", " << top;
    }
}

// A hand-edited area far larger than the window: the pattern keeps one group per asked
// column, but only the rows that reach it are copied, a strip at a time; one wider than any
// pattern is not copied at all and its reading fails.
TEST_F(CaptureTest, HugeAreasCopyOnlyWhatCanReachThePattern) {
    // Taken at the normal size first, as the text that the huge area's pattern must begin with.
    // The lambda returns a copy, because the next reading replaces the stored pattern.
    const std::string normal = [&] {
        read(game, 0);
        return app.recognition.CapturedPattern[0].text();
    }();
    app.settings.CaptureArea[0] = {53, 4, 10000, 30000};
    // The list of copies keeps growing over the test, so its size now marks where the strips of
    // the next reading begin.
    const std::size_t before = windows.copies().size();
    EXPECT_EQ(read(game, 0), "125");
    const std::string& text = app.recognition.CapturedPattern[0].text();
    ASSERT_EQ(text.size(), 4u * 10000);
    EXPECT_EQ(text.substr(0, normal.size()), normal);
    // From column 53 the 800 wide window can fill at most 747 groups, so everything from group 800
    // on must be blank.
    EXPECT_EQ(text.find_first_not_of('0', 4 * 800), std::string::npos) << "blank past the window";
    int columns = 0;
    for (std::size_t i = before; i < windows.copies().size(); ++i) {
        const auto& copy = windows.copies()[i];
        EXPECT_LE(copy.height, 16);
        EXPECT_LE(copy.width, 4096);
        // Each strip has to start where the one before it ended. At no more than 4096 columns a
        // strip, 10000 columns need at least three, without gap or overlap.
        EXPECT_EQ(copy.sx, 53 + columns);
        columns += copy.width;
    }
    EXPECT_EQ(columns, 10000);

    app.settings.CaptureArea[0] = {53, 4, kMaxConvertedWidth + 1, 9};
    const std::size_t copies = windows.copies().size();
    EXPECT_EQ(read(game, 0), "");
    EXPECT_EQ(app.recognition.CapturedPattern[0].text(), "");
    // The count is unchanged, so the width was refused before anything was copied.
    EXPECT_EQ(windows.copies().size(), copies);
}

TEST_F(CaptureTest, HiddenOrClosedWindowYieldsNoDigits) {
    windows.setVisible(game, false);
    EXPECT_EQ(read(game, 0), "");
    EXPECT_EQ(readout.caption(0), "NotFind");
    windows.setVisible(game, true);
    EXPECT_EQ(read(game, 0), "125");
    windows.close(game);
    // The fixture still holds the handle of the closed window; reading through it must fail
    // quietly and not return the earlier digits.
    EXPECT_EQ(read(game, 0), "");
}

TEST_F(CaptureTest, ClientAreaCapturesAreMeasuredFromTheClientOrTheFrame) {
    PixelBlock client(20, 10);
    client.at(0, 0) = bgr(1, 2, 3);
    client.at(19, 9) = bgr(4, 5, 6);
    WindowHandle w = windows.addWindow("w", client);
    windows.setFrame(w, 4, 20);
    windows.moveTo(w, 100, 50);

    Picture inner = CaptureClientArea(app, w, {0, 0, 20, 10});
    ASSERT_EQ(inner.width(), 20);
    EXPECT_EQ(inner.pixels().at(0, 0), bgr(1, 2, 3));
    EXPECT_EQ(inner.pixels().at(19, 9), bgr(4, 5, 6));

    WindowRect rect = windows.windowRect(w);
    EXPECT_EQ(rect.width, 28);
    EXPECT_EQ(rect.height, 38);
    // The frame adds 4 columns on each side, 20 + 8 = 28, and 4 + 20 rows above and 4 below, 10 +
    // 28 = 38. Measured from the frame, the client's first pixel is therefore at 4, 24 and its
    // last at 4 + 19, 24 + 9.
    Picture whole = CaptureWindowArea(app, w, false, 0, 0, rect.width, rect.height);
    ASSERT_EQ(whole.height(), 38);
    EXPECT_EQ(whole.pixels().at(0, 0), FakeWindowSystem::kFrameColour);
    EXPECT_EQ(whole.pixels().at(4, 24), bgr(1, 2, 3));
    EXPECT_EQ(whole.pixels().at(23, 33), bgr(4, 5, 6));

    EXPECT_TRUE(CaptureWindowArea(app, WindowHandle{}, true, 0, 0, 5, 5).empty());
}

TEST_F(CaptureTest, ForegroundCaptureTakesTheWindowInFrontAfterTheWait) {
    PixelBlock red(30, 20);
    std::fill(red.pixels.begin(), red.pixels.end(), bgr(255, 0, 0));
    WindowHandle editor = windows.addWindow("editor", red);
    windows.setFrame(editor, 2, 10);
    windows.setForeground(game);
    // The editor comes to the front 200 ms into a wait of 300, so the window must be looked up
    // after the wait; looked up before it, the game would be captured.
    clock.after(200, [&] { windows.setForeground(editor); });

    WindowRect rect = windows.windowRect(editor);
    // windowRect tells where the window is on the screen, while the capture counts from the
    // window's own corner, so only the size is kept.
    rect.left = rect.top = 0;
    Picture shot = CaptureForegroundArea(app, rect, 300, false);
    EXPECT_GE(clock.now(), 300u);
    // The frame of 2 and the 10 extra rows on top give 30 + 4 columns and 20 + 14 rows, with the
    // client starting at 2, 12.
    ASSERT_EQ(shot.width(), 34);
    ASSERT_EQ(shot.height(), 34);
    EXPECT_EQ(shot.pixels().at(0, 0), FakeWindowSystem::kFrameColour);
    EXPECT_EQ(shot.pixels().at(2, 12), bgr(255, 0, 0));
    EXPECT_FALSE(windows.copies().back().clientArea);

    const std::uint64_t before = clock.now();
    CaptureForegroundArea(app, {0, 0, 5, 5}, 0, true);
    EXPECT_GE(clock.now(), before + 1);  // no wait at all is still about 1 ms

    windows.setForeground({});
    EXPECT_TRUE(CaptureForegroundArea(app, {0, 0, 5, 5}, 0, true).empty());
}

TEST_F(CaptureTest, FakeWindowShowsAnImageFile) {
    test::TestFolder folder;
    const std::string path = folder.file("screen.bmp");
    ASSERT_TRUE(Picture(GameScreen::render(app.settings, {42, 1, 7})).saveBmp(path).ok());
    WindowHandle fromFile = windows.addWindowFromFile("from file", path);
    // Deleting the file before the readings shows that the window took its pixels when it was
    // added. The same path then serves as the missing file below.
    std::filesystem::remove(fsPath(path));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(read(fromFile, 0), "42");
    EXPECT_EQ(read(fromFile, 1), "1");
    EXPECT_EQ(read(fromFile, 2), "7");
    EXPECT_FALSE(windows.addWindowFromFile("missing", path));
}

}  // namespace
}  // namespace mv
