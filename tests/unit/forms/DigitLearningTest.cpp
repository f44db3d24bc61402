/*
 * Teaches DigitLearning the digits of a second font from a fake game window and checks the result
 * through the program's own reading. A test draws values with show(), calls capture(), then passes
 * the values as typed to learn(), which stores patterns in the settings in memory and answers with
 * one line per area. readings() then converts and recognizes the window with those settings. The
 * last test covers the timed pattern capture, which takes whichever window is in front.
 */
#include <gtest/gtest.h>

#include "run/App.h"
#include "capture/ConvertArea.h"
#include "app/Paths.h"
#include "capture/PatternFile.h"
#include "forms/DigitLearning.h"
#include "forms/PatternCapture.h"
#include "platform/fake/GameScreen.h"
#include "capture/RecognizeArea.h"
#include "support/UiFixture.h"

namespace mv {
namespace {

using GameScreen::Font;

class DigitLearningTest : public ::testing::Test {
  protected:
    // The member learning is already built when this body runs, yet it later shows 50 columns for
    // the experience, so it takes the areas from the settings at capture time.
    DigitLearningTest() {
        run.app.settings.CaptureArea[1].ex = 50;  // room for the second font's "99.99%"
        game = run.windows.addWindow(kDefaultTargetWindowName, PixelBlock(800, 600));
    }
    void show(const GameReadings& r, Font font) {
        run.windows.setClient(game, GameScreen::render(Settings{}, r, 800, 600, font));
    }
    // What the program reads in the game window with the settings as they are.
    std::array<std::string, kAreaCount> readings() {
        std::array<std::string, kAreaCount> read;
        const Settings& s = run.app.settings;
        for (int area = 0; area < kAreaCount; ++area) {
            // RecognizeArea works on the pattern that ConvertArea has just left in run.app, so the
            // two calls must stay in this order for each area.
            ConvertArea(run.app, game, s.CaptureArea[area], area, s.BinarizeThreshold[area],
                        s.BinarizeMask[area]);
            read[area] = RecognizeArea(run.app, area);
        }
        return read;
    }

    // Members are built in the order of their declaration: run has to stand before learning, which
    // is given run.app.
    test::FakeRun run;
    WindowHandle game;
    DigitLearning learning{run.app};
};

TEST_F(DigitLearningTest, ShowsTheAreasAsTheReadingSeesThem) {
    show({1, 0, 0}, Font::Standard);
    ASSERT_TRUE(learning.capture());
    EXPECT_EQ(learning.columns(0), 30);
    EXPECT_EQ(learning.rows(0), 9);
    EXPECT_EQ(learning.columns(1), 50);
    // The level "1": "0000 0000 0004 00FE 0000 0000", the stem in column 3 on rows 1 to 7.
    for (int row = 0; row < 9; ++row) {
        // Four hex digits make one column and bit n is row n: 00FE has bits 1 to 7 set, which
        // gives the stem on rows 1 to 7.
        EXPECT_EQ(learning.ink(0, 3, row), row >= 1 && row <= 7) << row;
        EXPECT_FALSE(learning.ink(0, 4, row)) << row;
    }
    // The run's own last conversions are left as they were.
    EXPECT_TRUE(run.app.recognition.CapturedPattern[0].text().empty());
}

TEST_F(DigitLearningTest, LearnsTheSecondFontIntoTheSettingsInMemory) {
    // Together the lessons show all ten digits in each area: the levels 125, 349, 806 and 71 bring
    // 1 2 5, 3 4 9, 0 6 8 and 7. The answer lists the digits of the last lesson, known ones
    // included, which is why the level line names 1 as well as 7.
    const GameReadings lessons[] = {
        {125, 5678, 1234567}, {349, 9012, 890}, {806, 3456, 1234567}, {71, 7890, 1234567}};
    show(lessons[0], Font::Second);
    EXPECT_EQ(readings(), (std::array<std::string, kAreaCount>{"", "", ""}));
    std::array<std::string, kAreaCount> lines;
    for (const GameReadings& r : lessons) {
        show(r, Font::Second);
        ASSERT_TRUE(learning.capture());
        lines = learning.learn(
            {GameScreen::levelText(r), GameScreen::expText(r), GameScreen::moneyText(r)});
    }
    EXPECT_EQ(lines[0], "Lv: 1 7 を学習しました（全数字既知、幅 7）");
    EXPECT_EQ(lines[1], "Exp: 0 7 8 9 を学習しました（全数字既知、幅 7）");
    // None of these three values was a lesson, so they can be read only from the single digits
    // learned.
    show({938, 4021, 56789}, Font::Second);
    EXPECT_EQ(readings(), (std::array<std::string, kAreaCount>{"938", "4021", "56789"}));
    EXPECT_EQ(run.app.settings.PatternSize[2].Width, 7);
}

TEST_F(DigitLearningTest, ChangesNothingWithoutACaptureOrAValueAndSaysWhy) {
    const Settings before = run.app.settings;
    show({125, 5678, 1234567}, Font::Second);
    auto lines = learning.learn({"125", "56.78", "1234567"});
    EXPECT_EQ(lines[0], "Lv: 変更なし（キャプチャしていません）");
    EXPECT_EQ(run.app.settings, before);

    ASSERT_TRUE(learning.capture());
    // Each area is judged by itself: the level and the money are refused, while the experience is
    // learned and gets its width of 7.
    lines = learning.learn({"12x", "56.78", "99"});
    EXPECT_EQ(lines[0], "Lv: 変更なし（「12x」は数値ではありません）");
    // "99" typed where the game shows 1234567: the first two glyphs differ.
    EXPECT_EQ(lines[2],
              "両: 変更なし（数字9が2種類のパターンで現れました: 00000000008400FE008000000000 と "
              "0000008400C200A20092008C0000）");
    EXPECT_EQ(run.app.settings.PatternSize[0], before.PatternSize[0]);
    EXPECT_EQ(run.app.settings.PatternSize[1].Width, 7);

    run.windows.setTitle(game, "KARVU Client 2.1");
    EXPECT_FALSE(learning.capture());
    EXPECT_EQ(learning.message(), "KARVU Client 2.0が見つかりません");
}

TEST_F(DigitLearningTest, OptionsTestCaptureTakesTheWindowInFrontAndSavesIt) {
    show({125, 5678, 1234567}, Font::Standard);
    // Another program is in front when the ten seconds are over.
    PixelBlock other(800, 600);
    std::fill(other.pixels.begin(), other.pixels.end(), bgr(1, 2, 3));
    WindowHandle editor = run.windows.addWindow("editor", other);
    // The switch comes at 9 seconds, inside the wait of 10. A picture taken at the start would
    // show the game instead of the plain colour expected below.
    run.clock.after(9000, [&] { run.windows.setForeground(editor); });
    const std::uint64_t start = run.clock.now();
    const auto pictures = patternCapture(run.app);
    EXPECT_GE(run.clock.now() - start, 10000u);
    for (int area = 0; area < kAreaCount; ++area) {
        const CaptureRect& r = run.app.settings.CaptureArea[area];
        ASSERT_EQ(pictures[area].width(), r.ex) << area;
        EXPECT_EQ(pictures[area].pixels().pixels,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(r.ex * r.ey), bgr(1, 2, 3)));
        EXPECT_TRUE(FileExists(patternFilePath(run.app, area))) << area;
    }
    EXPECT_TRUE(run.logged("Pattern Capture and Save ･･･ End "));
}

}  // namespace
}  // namespace mv
