/*
 * Checks what RecognizeArea returns, shows and logs for patterns that the tests draw and binarize
 * themselves, with no window and no ConvertArea. show() stores a pattern, RecognizeArea reads it,
 * and the captions it sets reach a CaptureReadout whose listener collects them in shown. In debug
 * mode the reading also writes a log, which debugLines() reads back from a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/AreaIndexes.h"
#include "run/App.h"
#include "app/TextFile.h"
#include "platform/fake/GameScreen.h"
#include "recognition/Binarizer.h"
#include "capture/RecognizeArea.h"
#include "support/TestFolder.h"
#include "support/FakeApp.h"

namespace mv {
namespace {

class RecognizeAreaTest : public ::testing::Test, public test::FakeApp {
  protected:
    // The program folder is redirected before any reading, so that debug.txt lands in the
    // temporary folder. The listener may capture this because readout is a member and goes away
    // with the fixture.
    void SetUp() override {
        app.programFolder = m_folder.path();
        app.lblCapture = &readout;
        readout.setListener([this](int index, const std::string& caption) {
            shown.push_back({index, caption});
        });
    }

    // The area as the game draws text in it, starting at column x, converted as ConvertArea
    // does.
    void show(int area, const std::string& text, int x = 0) {
        // The block covers the area alone, so x counts from the area's left edge and not from the
        // window's. Calling this again replaces the pattern that the next reading will use.
        const CaptureRect& r = app.settings.CaptureArea[area];
        PixelBlock block(r.ex, r.ey);
        std::fill(block.pixels.begin(), block.pixels.end(), GameScreen::kBackground);
        GameScreen::drawText(block, app.settings, area, x, 0, text, GameScreen::kInk[area]);
        app.recognition.CapturedPattern[area] =
            Binarizer(app.settings.BinarizeThreshold[area], app.settings.BinarizeMask[area])
                .convert(block);
    }
    std::string read(int area, const std::string& text, int x = 0) {
        show(area, text, x);
        return RecognizeArea(app, area);
    }
    const std::string& caption(int area) const { return readout.caption(area); }
    // A log that cannot be read, as when nothing was logged, comes back as an empty list, so
    // callers check the size before they index.
    std::vector<std::string> debugLines() const {
        Result<std::vector<std::string>> lines = readLines(m_folder.file("debug.txt"));
        return lines ? lines.value() : std::vector<std::string>{};
    }

    CaptureReadout readout;  // the main window's
    std::vector<std::pair<int, std::string>> shown;

  private:
    test::TestFolder m_folder;
};

TEST_F(RecognizeAreaTest, EmptyAreaFindsNoDigit) {
    for (int area : {kLevel, kExp, kMoney}) {
        EXPECT_EQ(read(area, ""), "");
        EXPECT_EQ(caption(area), "NotFind");
    }
    // Never converted: no text at all.
    App fresh;
    // A new App has no pattern for any area. It gets the fixture's ports and readout so that its
    // caption can be checked like the others.
    fresh.ports = ports();
    fresh.lblCapture = &readout;
    EXPECT_EQ(RecognizeArea(fresh, kMoney), "");
    EXPECT_EQ(caption(kMoney), "NotFind");
}

// The reading itself is the scan's (recognition/DigitScan); the caption tells its outcome.
TEST_F(RecognizeAreaTest, TheCaptionShowsTheDigitsAsMatchedOrWhyNoneWereRead) {
    struct Case {
        int area;
        std::string shown;
        int x;
        std::string result;
        std::string caption;
    };
    // Result and caption differ when there are leading zeros: 007 is returned as 7 but shown as
    // matched. The point of 12.34% is in neither, which leaves 1234. A failed reading returns
    // nothing, and only the caption tells the reason.
    const Case cases[] = {
        {kLevel, "007", 0, "7", "007"},
        {kExp, "12.34%", 0, "1234", "1234"},
        // no delimiter in reach, and a number too large for Fixed
        {kLevel, "12", 12, "", "認識NG"},
        {kMoney, "12345678901234", 0, "", "認識NG"},
        {kMoney, "", 0, "", "NotFind"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.area, c.shown, c.x), c.result) << c.shown << " at " << c.x;
        EXPECT_EQ(caption(c.area), c.caption) << c.shown << " at " << c.x;
    }
}

TEST_F(RecognizeAreaTest, OutsideDebugModeOnlyTheOutcomeIsShownAndNothingLogged) {
    read(kExp, "12.34%");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::pair<int, std::string>{kExp, "1234"}));
    // The same outcome again (the watch reads many times a second) is not shown again.
    read(kExp, "12.34%");
    EXPECT_EQ(shown.size(), 1u);
    read(kExp, "12.35%");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (std::pair<int, std::string>{kExp, "1235"}));
    EXPECT_FALSE(std::filesystem::exists(fsPath(app.programFolder + "/debug.txt")));
}

TEST_F(RecognizeAreaTest, DebugModeShowsProgressAndLogsTheReading) {
    app.DebugMode = true;
    show(kExp, "12.34%");
    const std::string pattern = app.recognition.CapturedPattern[kExp].text();
    EXPECT_EQ(RecognizeArea(app, kExp), "1234");

    // Only a lower bound, since the number of progress captions is not fixed here; the first, the
    // last and the steps between are checked by their text.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.front().second, "認識中…");
    EXPECT_EQ(shown.back().second, "1234");
    std::vector<std::string> captions;
    for (const auto& [index, text] : shown) {
        EXPECT_EQ(index, kExp);
        captions.push_back(text);
    }
    for (const char* step : {"認識中…1", "認識中…12", "認識中…123", "認識中…1234"}) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), step), captions.end()) << step;
    }

    std::vector<std::string> lines = debugLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2007/03/09 21:05:07 category1 変換データ : " + pattern);
    // The second log line collects the whole scan: one mark for each digit and a last one for the
    // delimiter that ended the number.
    EXPECT_EQ(lines[1], " 認識結果:1 認識結果:2 認識結果:3 認識結果:4 認識結果:デリミタ");
}

TEST_F(RecognizeAreaTest, DebugLogTellsWhyAReadingFailed) {
    app.DebugMode = true;
    read(kLevel, "");
    read(kLevel, "12", 12);
    std::vector<std::string> lines = debugLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "category0 数値が見つかりませんでした");
    EXPECT_EQ(lines[3], " 認識結果:1 認識結果:2 デリミタ未検出 12");
    EXPECT_EQ(caption(kLevel), "認識NG");
}

TEST_F(RecognizeAreaTest, LagWaitsAtEveryScanPositionAndEventsRunMeanwhile) {
    show(kLevel, "125");
    EXPECT_EQ(RecognizeArea(app, kLevel), "125");
    EXPECT_EQ(clock.waitCount(), 0);

    // Positions looked at: 1, 2, 5 and the delimiter.
    app.settings.Lag = 50;
    bool ran = false;
    // Due at 60 ms, which falls into the second of the 50 ms waits, so the pattern changes while
    // the scan is under way.
    clock.after(60, [&] {
        ran = true;
        // A conversion that runs inside the wait does not disturb this reading.
        show(kLevel, "");
    });
    EXPECT_EQ(RecognizeArea(app, kLevel), "125");
    EXPECT_TRUE(ran);
    EXPECT_GE(clock.now(), 4u * 50u);
    // Four waits take at least 200 ms, and a fifth would bring the clock to 250 or more, so the
    // two bounds allow exactly four.
    EXPECT_LT(clock.now(), 5u * 50u);
    // The blank pattern from the event is what is stored now, 30 columns of four zeros, although
    // the reading returned 125: the scan did not look at the stored pattern again after it was
    // replaced.
    EXPECT_EQ(app.recognition.CapturedPattern[kLevel].text(), std::string(120, '0'));
}

}  // namespace
}  // namespace mv
