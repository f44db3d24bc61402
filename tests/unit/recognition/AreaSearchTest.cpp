/*
 * Checks the search that finds where in a picture the typed level, experience and money values are
 * shown and which capture rectangle fits each. The tests draw numbers in the game's glyphs onto
 * busy scenes with fixed seeds, hand searchAreas the values as typed, and compare the outcome, the
 * number of candidates and the rectangle. readAt closes the circle: it cuts a found rectangle out
 * and runs it through binarizing and digit scanning, so a rectangle is also judged by whether its
 * number can be read from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "support/AreaIndexes.h"
#include "platform/fake/GameScreen.h"
#include "recognition/AreaSearch.h"
#include "recognition/Binarizer.h"
#include "recognition/DigitScan.h"
#include "recognition/ReferenceGlyphs.h"

namespace mv {
namespace {

using Values = std::array<std::optional<ShownValue>, kAreaCount>;

// Text on a plain panel of its own, as the game draws its numbers.
void draw(PixelBlock& picture, int area, int x, int y, const std::string& text) {
    // The panel starts two pixels left of and above the text and is 9 * length + 10 wide, 37 for
    // "125", which keeps the scene's noise away from the glyphs.
    GameScreen::clearPanel(picture, x - 2, y - 2, 9 * static_cast<int>(text.size()) + 10, 16);
    GameScreen::drawText(picture, Settings{}, area, x, y, text, GameScreen::kInk[area]);
}

// A null text leaves its area without a value, and searchAreas then gives no result for that area.
Values values(const char* level, const char* exp, const char* money) {
    Values v;
    const char* typed[kAreaCount] = {level, exp, money};
    for (int area = 0; area < kAreaCount; ++area) {
        if (typed[area]) {
            v[area] = parseShownValue(typed[area]);
        }
    }
    return v;
}

// What the reading gives for rect of picture with the area's settings.
std::string readAt(const PixelBlock& picture, const Settings& s, int area, const CaptureRect& r) {
    // The rectangle must lie inside the picture, as nothing here clips it.
    PixelBlock part(r.ex, r.ey);
    for (int y = 0; y < r.ey; ++y) {
        for (int x = 0; x < r.ex; ++x) {
            part.at(x, y) = picture.at(r.sx + x, r.sy + y);
        }
    }
    // Threshold, mask and glyphs are all taken for the same area; mixing areas would compare the
    // ink with another font.
    const PatternText text =
        Binarizer(s.BinarizeThreshold[area], s.BinarizeMask[area]).convert(part);
    return readingOf(scanDigits(ReferenceGlyphs(s, area), text, r.ex));
}

TEST(AreaSearch, FindsEachAreaWhereItsNumberStartsInANoisyScene) {
    const Settings s;
    for (unsigned seed : {1u, 2u, 3u}) {
        PixelBlock picture = GameScreen::busyScene(400, 300, seed);
        std::mt19937 random(seed);
        // Each number starts in a band of its own, rows 0 to 39, 100 to 139 or 200 to 239, so the
        // 16-row panels cannot overlap. x stays below 300, and the widest panel, 9 * 7 + 10 = 73,
        // still ends within the 400 columns.
        const int places[kAreaCount][2] = {
            {static_cast<int>(random() % 300), static_cast<int>(random() % 40)},
            {static_cast<int>(random() % 300), 100 + static_cast<int>(random() % 40)},
            {static_cast<int>(random() % 300), 200 + static_cast<int>(random() % 40)}};
        draw(picture, kLevel, places[0][0], places[0][1], "125");
        draw(picture, kExp, places[1][0], places[1][1], "56.78%");
        draw(picture, kMoney, places[2][0], places[2][1], "1234567");
        // Money is typed with commas but drawn without them and must still match; the readings
        // below hold digits alone, so 56.78% comes out as 5678.
        const auto found = searchAreas(picture, s, values("125", "56.78%", "1,234,567"));
        const char* readings[kAreaCount] = {"125", "5678", "1234567"};
        for (int area = 0; area < kAreaCount; ++area) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " area " << area);
            // Asserted, since the optional is dereferenced in the lines that follow.
            ASSERT_TRUE(found[area]);
            ASSERT_EQ(found[area]->outcome, SearchOutcome::Found);
            EXPECT_EQ(found[area]->candidates, 1);
            const CaptureRect& r = found[area]->rect;
            EXPECT_EQ(r.sx, places[area][0]);
            EXPECT_EQ(r.sy, places[area][1]);
            EXPECT_EQ(r.ey, s.CaptureArea[area].ey);
            EXPECT_EQ(readAt(picture, s, area, r), readings[area]);
        }
    }
}

TEST(AreaSearch, WidthHoldsTheValueItsDelimiterAndOneMoreDigit) {
    const Settings s;
    PixelBlock picture = GameScreen::busyScene(300, 100, 7);
    draw(picture, kLevel, 20, 10, "125");
    draw(picture, kLevel, 120, 40, "7");
    draw(picture, kMoney, 20, 70, "1234567");
    auto found = searchAreas(picture, s, values("125", nullptr, "1234567"));
    // Three digits, the blank delimiter and one more digit, six columns each: the usual area.
    EXPECT_EQ(found[kLevel]->rect.ex, 5 * 6);
    // Seven digits, the delimiter and one more digit at five columns each make 45.
    EXPECT_EQ(found[kMoney]->rect.ex, 9 * 5);
    found = searchAreas(picture, s, values("7", nullptr, nullptr));
    // A single digit needs (1 + 1 + 1) * 6 = 18 columns: the width follows the typed value, not
    // the area in the settings.
    EXPECT_EQ(found[kLevel]->rect.ex, 3 * 6);
    // Experience is drawn with a blank column after every glyph and a narrow point: one more
    // digit takes the pitch it is drawn at.
    draw(picture, kExp, 150, 10, "56.78%");
    found = searchAreas(picture, s, values(nullptr, "56.78%", nullptr));
    const CaptureRect& exp = found[kExp]->rect;
    EXPECT_EQ(readAt(picture, s, kExp, exp), "5678");
    const int drawnEnd = 150 + 4 * 5 + 3 + 5;  // four digits, the point, the percent sign
    // drawnEnd is 150 + 20 + 3 + 5 = 178, so the rectangle has to end between 182 and 184, with
    // room for one more digit and hardly more.
    EXPECT_GE(exp.sx + exp.ex, drawnEnd + 4);
    EXPECT_LE(exp.sx + exp.ex, drawnEnd + 5 + 1);
}

TEST(AreaSearch, OfTheSameNumberShownTwiceTakesTheOneNearestTheCurrentArea) {
    Settings s;
    PixelBlock picture = GameScreen::busyScene(400, 300, 11);
    draw(picture, kLevel, 30, 20, "88");
    draw(picture, kLevel, 330, 250, "88");
    // From 10,10 the number at 30,20 is nearer, from 300,280 the one at 330,250. The picture stays
    // the same, so a search that took the first or the last match would fail one round.
    for (const auto& [current, expectedX] : {std::pair{CaptureRect{10, 10, 30, 9}, 30},
                                             std::pair{CaptureRect{300, 280, 30, 9}, 330}}) {
        s.CaptureArea[kLevel] = current;
        const auto found = searchAreas(picture, s, values("88", nullptr, nullptr));
        // The number passed over still counts as a candidate.
        EXPECT_EQ(found[kLevel]->candidates, 2);
        EXPECT_EQ(found[kLevel]->rect.sx, expectedX);
    }
}

TEST(AreaSearch, DecoysInTheSameFontAreNoCandidates) {
    const Settings s;
    PixelBlock picture = GameScreen::busyScene(400, 200, 5);
    draw(picture, kLevel, 200, 150, "125");
    // Other numbers that hold the value's digits: a longer one ending in it, one starting with
    // it, one that differs in a digit; the same number in another area's font.
    draw(picture, kLevel, 10, 10, "9125");
    draw(picture, kLevel, 10, 40, "1256");
    draw(picture, kLevel, 10, 70, "126");
    draw(picture, kMoney, 10, 100, "125");
    const auto found = searchAreas(picture, s, values("125", nullptr, nullptr));
    // One candidate is left, so a match has to begin and end where the number does and be in the
    // area's own glyphs.
    EXPECT_EQ(found[kLevel]->candidates, 1);
    EXPECT_EQ(found[kLevel]->rect.sx, 200);
    EXPECT_EQ(found[kLevel]->rect.sy, 150);
}

TEST(AreaSearch, ReasonsWhenNothingIsFound) {
    const Settings s;
    PixelBlock picture = GameScreen::busyScene(300, 100, 3);
    draw(picture, kLevel, 20, 10, "125");
    PixelBlock blank(300, 100);
    // One background colour everywhere, so no pixel counts as ink.
    std::fill(blank.pixels.begin(), blank.pixels.end(), GameScreen::kBackground);
    Settings unknown;
    // Replaces the level glyph of digit 4, so a value that starts with 4 has no first digit to
    // search by.
    unknown.ReferencePattern[4][kLevel] = std::string(24, '?');

    // The cases hold references, so the pictures and settings have to outlive the array.
    struct Case {
        const char* name;
        const PixelBlock& picture;
        const Settings& settings;
        const char* level;
        SearchOutcome outcome;
    };
    const PixelBlock none;
    const Case cases[] = {
        {"a value not shown", picture, s, "124", SearchOutcome::NotFound},
        {"only the value's tail shown", picture, s, "25", SearchOutcome::NotFound},
        {"a picture without ink", blank, s, "125", SearchOutcome::NoInk},
        {"no picture at all", none, s, "125", SearchOutcome::NoInk},
        {"a first digit without a pattern", picture, unknown, "45", SearchOutcome::UnknownDigit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = searchAreas(c.picture, c.settings, values(c.level, nullptr, nullptr));
        ASSERT_TRUE(found[kLevel]);
        EXPECT_EQ(found[kLevel]->outcome, c.outcome);
        EXPECT_EQ(found[kLevel]->candidates, 0);
        // An area without a typed value stays empty, whereas a failed search gives a result that
        // carries its reason.
        EXPECT_FALSE(found[kExp]);
        EXPECT_FALSE(found[kMoney]);
    }
    EXPECT_EQ(searchAreas(picture, unknown, values("45", nullptr, nullptr))[kLevel]->unknownDigit,
              4);
}

TEST(AreaSearch, AreasThatLeaveThePictureOrTheScreenAreNoCandidates) {
    const Settings s;
    PixelBlock picture = GameScreen::busyScene(200, 100, 9);
    draw(picture, kLevel, 20, 10, "125");
    // At the right edge: the delimiter still fits, the room for one more digit does not.
    draw(picture, kLevel, 200 - 25, 50, "125");
    // At the bottom: fewer rows left than the area has.
    draw(picture, kLevel, 100, 100 - 8, "125");
    auto found = searchAreas(picture, s, values("125", nullptr, nullptr));
    // The numbers at 20,10 and 175,50 count; the one at y = 92 has 8 rows left and drops out.
    EXPECT_EQ(found[kLevel]->candidates, 2);

    // The screen ends at x = 150: the one at the edge is off it.
    found = searchAreas(picture, s, values("125", nullptr, nullptr),
                        [](const CaptureRect& r) { return r.sx + r.ex <= 150; });
    // 20 + 30 = 50 passes the check, while a rectangle that starts at 175 ends beyond 150.
    EXPECT_EQ(found[kLevel]->candidates, 1);
    EXPECT_EQ(found[kLevel]->rect.sx, 20);
    found = searchAreas(picture, s, values("125", nullptr, nullptr),
                        [](const CaptureRect&) { return false; });
    // The number is in the picture, but with every rectangle refused the outcome is the same as
    // for a value not shown.
    EXPECT_EQ(found[kLevel]->outcome, SearchOutcome::NotFound);
}

}  // namespace
}  // namespace mv
