#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "support/AreaIndexes.h"
#include "platform/fake/GameScreen.h"
#include "recognition/Binarizer.h"
#include "recognition/DigitScan.h"
#include "recognition/ReferenceGlyphs.h"

namespace mv {
namespace {

// The reading on its own: a pattern text and an area's glyphs in, the digits out.
class DigitScanTest : public ::testing::Test {
  protected:
    // The area as the game draws text in it, starting at column x, converted as a capture is.
    PatternText show(int area, const std::string& text, int x = 0) const {
        const CaptureRect& r = settings.CaptureArea[area];
        PixelBlock block(r.ex, r.ey);
        std::fill(block.pixels.begin(), block.pixels.end(), GameScreen::kBackground);
        GameScreen::drawText(block, settings, area, x, 0, text, GameScreen::kInk[area]);
        return Binarizer(settings.BinarizeThreshold[area], settings.BinarizeMask[area])
            .convert(block);
    }
    DigitScan scan(int area, const PatternText& pattern) const {
        return scanDigits(ReferenceGlyphs(settings, area), pattern, settings.CaptureArea[area].ex);
    }
    DigitScan scan(int area, const std::string& text, int x = 0) const {
        return scan(area, show(area, text, x));
    }
    std::string read(int area, const std::string& text, int x = 0) const {
        return readingOf(scan(area, text, x));
    }
    // A digit was found but no number came of it.
    bool failed(const DigitScan& s) const { return s.digitFound && readingOf(s).empty(); }

    Settings settings;
};

TEST_F(DigitScanTest, EmptyAreaFindsNoDigit) {
    for (int area : {kLevel, kExp, kMoney}) {
        const DigitScan s = scan(area, "");
        EXPECT_FALSE(s.digitFound);
        EXPECT_EQ(readingOf(s), "");
    }
    // Never converted: no text at all.
    EXPECT_FALSE(scan(kMoney, PatternText{}).digitFound);
}

TEST_F(DigitScanTest, ReadsTheDefaultAreas) {
    struct Case {
        int area;
        std::string shown;
        int x;
        std::string result;
        std::string digits;  // as matched, leading zeros kept; empty: a failed reading
    };
    const Case cases[] = {
        {kLevel, "125", 0, "125", "125"},
        {kLevel, "125", 5, "125", "125"},
        {kLevel, "007", 0, "7", "007"},
        {kLevel, "000", 2, "0", "000"},
        // the point matches nothing and is stepped over, the percent sign ends the number
        {kExp, "12.34%", 0, "1234", "1234"},
        {kExp, "0.05%", 3, "5", "005"},
        {kExp, "100.00%", 0, "10000", "10000"},
        {kMoney, "1234567", 0, "1234567", "1234567"},
        {kMoney, "90", 20, "90", "90"},
        // 13 digits and the delimiter fill the scan's reach
        {kMoney, "1234567890123", 0, "1234567890123", "1234567890123"},
        {kMoney, "12345678901234", 0, "", ""},
    };
    for (const Case& c : cases) {
        const DigitScan s = scan(c.area, c.shown, c.x);
        EXPECT_EQ(readingOf(s), c.result) << c.shown << " at " << c.x;
        if (c.digits.empty()) {
            EXPECT_TRUE(failed(s)) << c.shown << " at " << c.x;
        } else {
            EXPECT_EQ(s.digits, c.digits) << c.shown << " at " << c.x;
        }
    }
}

TEST_F(DigitScanTest, DelimiterInTheLastGlyphOfTheAreaIsNotLookedAt) {
    // Level area: 30 columns, glyphs 6 wide, the delimiter six blank columns. With "12" from
    // column 12 the blank run fills exactly the last six columns.
    EXPECT_EQ(read(kLevel, "12", 11), "12");
    EXPECT_TRUE(failed(scan(kLevel, "12", 12)));
    // Experience: the percent sign in the last four columns.
    EXPECT_TRUE(failed(scan(kExp, "1.2%", 38 - 4 - 5 - 3 - 5)));
    EXPECT_EQ(read(kExp, "1.2%", 38 - 4 - 5 - 3 - 5 - 1), "12");
}

TEST_F(DigitScanTest, EqualLeftmostPositionsStartWithTheLowerDigit) {
    settings.ReferencePattern[8][kLevel] = settings.ReferencePattern[3][kLevel];
    EXPECT_EQ(read(kLevel, "3"), "3");
    EXPECT_EQ(read(kLevel, "33"), "33");
}

TEST_F(DigitScanTest, FirstDigitInsideAColumnGroupKeepsItsOffset) {
    // One-column glyphs: digit 1 is "1234", which straddles two column groups here.
    Settings& s = settings;
    s.PatternSize[kLevel].Width = 1;
    for (int g = 0; g < kGlyphCount; ++g) {
        s.ReferencePattern[g][kLevel] = "FFFF";
    }
    s.ReferencePattern[1][kLevel] = "1234";
    s.ReferencePattern[kDelimiterGlyph][kLevel] = "0000";
    struct Case {
        const char* pattern;
        int width;  // CaptureArea.ex: the scan looks at no position beyond 4 * (width - 1)
        const char* result;
    };
    const Case cases[] = {
        {"001234123400000000000000", 6, "11"},
        // starts at character 4: digits at 4, 8, 12, 16, the delimiter at 20
        {"000123412341234123400000", 6, "1111"},
        {"000123412341234123400000", 5, ""},
    };
    for (const Case& c : cases) {
        s.CaptureArea[kLevel].ex = c.width;
        const DigitScan result = scan(kLevel, *PatternText::parse(c.pattern));
        EXPECT_EQ(readingOf(result), c.result) << c.pattern << " in " << c.width;
        if (*c.result) {
            EXPECT_EQ(result.digits, c.result);
        } else {
            EXPECT_TRUE(failed(result)) << c.pattern << " in " << c.width;
        }
    }
}

TEST_F(DigitScanTest, ReferencesOfTheWrongLengthOrCaseNeverEqualAGlyph) {
    Settings& s = settings;
    // Digit 1 two columns short: the first-digit search finds it, the scan never takes it.
    s.ReferencePattern[1][kLevel].resize(20);
    EXPECT_EQ(read(kLevel, "21"), "2");
    EXPECT_TRUE(failed(scan(kLevel, "1")));
    // Four columns too long.
    s.ReferencePattern[1][kMoney] += "0000";
    EXPECT_EQ(read(kMoney, "212"), "22");

    // Digit 7 in lower case is found nowhere.
    EXPECT_EQ(read(kLevel, "7"), "7");
    std::string& seven = s.ReferencePattern[7][kLevel];
    std::transform(seven.begin(), seven.end(), seven.begin(), ::tolower);
    EXPECT_FALSE(scan(kLevel, "7").digitFound);
    EXPECT_EQ(read(kLevel, "27"), "2");
}

TEST_F(DigitScanTest, NumberTooLargeForFixedIsAFailedReading) {
    settings.CaptureArea[kMoney].ex = 100;  // room for 18 glyphs and the delimiter
    EXPECT_EQ(read(kMoney, "922337203685477"), "922337203685477");
    EXPECT_EQ(read(kMoney, "000922337203685477"), "922337203685477");
    EXPECT_TRUE(failed(scan(kMoney, "922337203685478")));
    EXPECT_TRUE(failed(scan(kMoney, "999999999999999999")));
}

TEST_F(DigitScanTest, GlyphWidthBelowOneColumnReadsNothing) {
    const PatternText pattern = show(kLevel, "125");
    for (int width : {0, -3}) {
        settings.PatternSize[kLevel].Width = width;
        settings.ReferencePattern[kDelimiterGlyph][kLevel] = "";
        settings.ReferencePattern[4][kLevel] = "";
        EXPECT_TRUE(failed(scan(kLevel, pattern))) << width;
    }
}

}  // namespace
}  // namespace mv
