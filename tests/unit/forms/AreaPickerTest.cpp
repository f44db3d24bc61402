/*
 * Drives an AreaPicker against a fake game window whose three numbers, level, experience and
 * money, are drawn away from the default capture areas. A picker must capture a picture before its
 * areas can be read, searched for, dragged or nudged; those changes stay inside the picker until
 * accept() copies them to the settings. The tests compare the rectangles, readings and Japanese
 * answers that come back. The picker looks at run.app.settings when it works, so a test may change
 * them after building it.
 */
#include <gtest/gtest.h>

#include "run/App.h"
#include "forms/AreaPicker.h"
#include "platform/fake/GameScreen.h"
#include "support/UiFixture.h"

namespace mv {
namespace {

// Each rectangle is left, top, width, height: ex and ey are sizes, not the far corner. The first
// area covers columns 400 to 429 and rows 100 to 108.
constexpr std::array<CaptureRect, kAreaCount> kMoved{
    {{400, 100, 30, 9}, {120, 500, 38, 11}, {600, 300, 74, 11}}};

class AreaPickerTest : public ::testing::Test {
  protected:
    // The screen is drawn with kMoved while run.app keeps its default areas, so a new picker reads
    // nothing until the areas are found. The experience is in hundredths of a percent: 5678
    // appears as 56.78 %.
    AreaPickerTest() {
        Settings drawn;
        drawn.CaptureArea = kMoved;
        game = run.windows.addWindow(kDefaultTargetWindowName,
                                     GameScreen::render(drawn, {125, 5678, 1234567}, 800, 600));
    }

    std::array<std::string, kAreaCount> readings(const AreaPicker& picker) const {
        return {picker.reading(0), picker.reading(1), picker.reading(2)};
    }

    test::FakeRun run;
    WindowHandle game;
};

using Readings = std::array<std::string, kAreaCount>;

TEST_F(AreaPickerTest, AutoDetectPlacesTheAreasAndOnlyAcceptPutsThemIntoTheSettings) {
    AreaPicker picker(run.app);
    ASSERT_TRUE(picker.capture());
    EXPECT_EQ(picker.picture().width, 800);
    EXPECT_EQ(picker.picture().height, 600);
    EXPECT_EQ(readings(picker), (Readings{"認識失敗", "認識失敗", "認識失敗"}));

    // Extra spaces, the percent sign and the thousands commas in the typed line do not matter. The
    // corners found are those of kMoved, but the widths fit the numbers shown: 32 instead of 38
    // and 45 instead of 74.
    EXPECT_EQ(picker.autoDetect("  125 56.78%   1,234,567 "),
              "Lv: 見つかりました (400, 100, 30, 9)\n"
              "Exp: 見つかりました (120, 500, 32, 11)\n"
              "両: 見つかりました (600, 300, 45, 11)");
    EXPECT_EQ(readings(picker), (Readings{"125", "5678", "1234567"}));
    EXPECT_EQ(picker.rows(0), 9);
    EXPECT_EQ(picker.columns(0), 30);
    // The level glyph "1" starts with two blank columns, then its stroke.
    EXPECT_FALSE(picker.ink(0, 1, 7));
    EXPECT_TRUE(picker.ink(0, 3, 7));
    // Detection has changed the picker's own rectangles, and the settings still hold the defaults
    // until accept().
    EXPECT_EQ(run.app.settings.CaptureArea, Settings{}.CaptureArea);

    picker.accept();
    EXPECT_EQ(run.app.settings.CaptureArea[0].sx, 400);
    EXPECT_EQ(run.app.settings.CaptureArea[2].ex, 45);
}

TEST_F(AreaPickerTest, AutoDetectTakesTheLocateRulesInOneLine) {
    AreaPicker picker(run.app);
    ASSERT_TRUE(picker.capture());
    struct Case {
        const char* line;
        bool moneyScan;
        const char* answer;
    };
    // With MoneyScan off two values are enough, but a third one is still searched for, as the last
    // row shows. A value that is no number ends the command before any search, so "5x" is answered
    // alone although 125 is on the screen. A number that is merely not found leaves the other two
    // to be found.
    const Case cases[] = {
        {"125 56.78%", false,
         "Lv: 見つかりました (400, 100, 30, 9)\nExp: 見つかりました (120, 500, 32, 11)\n"
         "両: 探しません（MoneyScan がオフです）"},
        {"125 56.78%", true,
         "ゲームに表示されている Lv Exp 両 の値を空白で区切って入力してください（例: 125 "
         "56.78% 1,234,567）"},
        {"125 5x 1", false, "Exp: 「5x」はゲームの表示どおりの数ではありません"},
        {"126 56.78 1234567", false,
         "Lv: 「126」と読める場所がありません\nExp: 見つかりました (120, 500, 32, 11)\n"
         "両: 見つかりました (600, 300, 45, 11)"},
    };
    for (const Case& c : cases) {
        run.app.settings.MoneyScan = c.moneyScan;
        EXPECT_EQ(picker.autoDetect(c.line), c.answer) << c.line;
    }
}

TEST_F(AreaPickerTest, AMissingWindowIsToldAndLeavesAnEmptyPicture) {
    run.windows.close(game);
    AreaPicker picker(run.app);
    EXPECT_FALSE(picker.capture());
    EXPECT_EQ(picker.message(), "KARVU Client 2.0が見つかりません");
    EXPECT_TRUE(picker.picture().empty());
    EXPECT_EQ(readings(picker), (Readings{"認識失敗", "認識失敗", "認識失敗"}));
    EXPECT_FALSE(picker.offersLearning());
}

TEST_F(AreaPickerTest, TheMouseMovesAndResizesTheRectangleItTakes) {
    AreaPicker picker(run.app);
    ASSERT_TRUE(picker.capture());
    // Level starts at 53, 4, 30 x 9.
    struct Case {
        const char* name;
        int zoom, pressX, pressY, toX, toY;
        CaptureRect expected;
    };
    // Positions are picture pixels at each zoom: the last row drags from 81 to 91 and the
    // rectangle moves by 10. The level covers columns 53 to 82, so its right boundary is 83, and
    // pulling that by 7 gives width 37. A dragged edge leaves the opposite one in place: the left
    // edge stops at 82 with width 1, and the top edge stops at row 0 with height 9 + 4 = 13. A
    // move keeps the size, hence 800 - 30 = 770 and 600 - 9 = 591.
    const Case cases[] = {
        {"the middle moves it", 1, 60, 8, 70, 20, {63, 16, 30, 9}},
        {"the right edge widens it", 1, 83, 8, 90, 8, {53, 4, 37, 9}},
        {"the bottom-right corner", 1, 82, 13, 92, 23, {53, 4, 40, 19}},
        {"the left edge, past the rectangle's right", 1, 53, 8, 200, 8, {82, 4, 1, 9}},
        {"the top edge, past the picture's top", 1, 60, 4, 60, -30, {53, 0, 30, 13}},
        {"moved past the picture's corner", 1, 60, 8, 900, 900, {770, 591, 30, 9}},
        {"enlarged, a press two pixels in is the middle", 4, 81, 8, 91, 8, {63, 4, 30, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new picker for each row, since a drag leaves its rectangle changed.
        AreaPicker fresh(run.app);
        ASSERT_TRUE(fresh.capture());
        fresh.setZoom(c.zoom);
        fresh.press(c.pressX, c.pressY);
        EXPECT_EQ(fresh.selected(), 0);
        fresh.drag(c.toX, c.toY);
        fresh.release();
        EXPECT_EQ(fresh.rect(0), c.expected);
        fresh.drag(c.toX + 50, c.toY);  // released: no more change
        EXPECT_EQ(fresh.rect(0), c.expected);
    }
    // No area lies under this press, so nothing is selected and the drag that follows has nothing
    // to move.
    picker.press(5, 300);
    EXPECT_EQ(picker.selected(), -1);
    picker.drag(50, 50);
    EXPECT_EQ(picker.rect(0), Settings{}.CaptureArea[0]);
}

TEST_F(AreaPickerTest, ArrowKeysMoveTheSelectedAreaByAPixelAndWithShiftSizeIt) {
    AreaPicker picker(run.app);
    ASSERT_TRUE(picker.capture());
    picker.nudge(1, 0, false);  // nothing selected
    EXPECT_EQ(picker.rect(1), Settings{}.CaptureArea[1]);
    picker.select(1);  // 293, 552, 38 x 11
    picker.nudge(1, 0, false);
    picker.nudge(0, -1, false);
    EXPECT_EQ(picker.rect(1), (CaptureRect{294, 551, 38, 11}));
    picker.nudge(-1, 1, true);
    EXPECT_EQ(picker.rect(1), (CaptureRect{294, 551, 37, 12}));
    // The height falls from 12 to 1 and stays there, while the top goes down from 551 to 600 - 1 =
    // 599, the last row of the picture.
    for (int i = 0; i < 100; ++i) {
        picker.nudge(0, 1, false);
        picker.nudge(0, -1, true);
    }
    EXPECT_EQ(picker.rect(1), (CaptureRect{294, 599, 37, 1}));
}

TEST_F(AreaPickerTest, ZoomStaysBetweenOneAndEight) {
    AreaPicker picker(run.app);
    picker.zoomOut();
    EXPECT_EQ(picker.zoom(), 1);
    for (int i = 0; i < 10; ++i) {
        picker.zoomIn();
    }
    EXPECT_EQ(picker.zoom(), 8);
}

TEST_F(AreaPickerTest, AnAreaInAnUnknownFontOffersDigitLearning) {
    run.windows.setClient(game, GameScreen::render(Settings{}, {125, 5678, 1234567}, 800, 600,
                                                   GameScreen::Font::Second));
    AreaPicker picker(run.app);
    ASSERT_TRUE(picker.capture());
    // Reading nothing where nobody placed the areas says nothing of the font.
    EXPECT_FALSE(picker.offersLearning());
    EXPECT_EQ(picker.learningHint(), "");
    // Placed over the number, the level reads nothing: its font is not known.
    picker.select(0);
    // One step right and one back leaves the rectangle where it was, yet it now counts as placed
    // by the user. That is what turns a failed reading into an unknown font; the untouched
    // experience area stays out of it.
    picker.nudge(1, 0, false);
    picker.nudge(-1, 0, false);
    EXPECT_EQ(picker.reading(0), "認識失敗");
    EXPECT_TRUE(picker.fontUnknown(0));
    EXPECT_FALSE(picker.fontUnknown(1));
    EXPECT_EQ(picker.learningHint(),
              "Lv は知らない字体で表示されています。「数字学習」でこの領域の数字を学習できます");
    // Nothing reads the money in the standard font either.
    picker.autoDetect("125 56.78 1234567");
    EXPECT_TRUE(picker.fontUnknown(2));
    // A fresh copy starts over.
    ASSERT_TRUE(picker.capture());
    EXPECT_FALSE(picker.offersLearning());

    // A first digit that has no pattern at all cannot be searched for.
    run.app.settings.ReferencePattern[1][0] = std::string(24, '?');
    run.windows.setClient(game, GameScreen::render(Settings{}, {125, 5678, 1234567}, 800, 600));
    ASSERT_TRUE(picker.capture());
    const std::string answer = picker.autoDetect("125 56.78 1234567");
    EXPECT_EQ(answer.substr(0, answer.find('\n')), "Lv: 数字 1 の字体が登録されていません");
    EXPECT_TRUE(picker.fontUnknown(0));
    EXPECT_FALSE(picker.fontUnknown(1));
}

}  // namespace
}  // namespace mv
