/*
 * Teaches digit shapes from drawn text and checks the patterns, messages and settings that result,
 * with no game window involved. Text is drawn into a block the size of an area and binarized, the
 * lesson matches that pattern against the value typed for it, and a lesson that is ok is adopted
 * into the settings, which a reader then uses on newly drawn text. The settings are the state the
 * steps share: lessons on one object build on each other, so their order matters. Refusals are
 * checked by comparing settings before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "support/AreaIndexes.h"
#include "run/App.h"
#include "learn/LearnDigits.h"
#include "platform/fake/GameScreen.h"
#include "recognition/Binarizer.h"
#include "capture/RecognizeArea.h"

namespace mv {
namespace {

using GameScreen::Font;

// The area as the game draws text in it from column x, converted with the area's settings.
PatternText shown(const Settings& s, int area, const std::string& text, Font font, int x = 0) {
    // The block has just the area's size, so drawing starts at its own row 0 and not at the area's
    // place in the window.
    const CaptureRect& r = s.CaptureArea[area];
    PixelBlock block(r.ex, r.ey);
    std::fill(block.pixels.begin(), block.pixels.end(), GameScreen::kBackground);
    GameScreen::drawText(block, Settings{}, area, x, 0, text, GameScreen::kInk[area], font);
    return Binarizer(s.BinarizeThreshold[area], s.BinarizeMask[area]).convert(block);
}

// Goes around window capture: the pattern is put where the reader looks for a captured one. Each
// call has its own App, so no reading depends on an earlier one.
std::string readWith(const Settings& s, int area, const PatternText& pattern) {
    App app;
    app.settings = s;
    app.recognition.CapturedPattern[area] = pattern;
    return RecognizeArea(app, area);
}

// Learns text as shown in font and adopts it when good.
DigitLesson learn(Settings& s, int area, const std::string& text, Font font,
                  const std::string& typed = "") {
    // Without a typed value the shown text itself is parsed, so a test names typed only where the
    // two differ.
    const auto value = parseShownValue(typed.empty() ? text : typed);
    EXPECT_TRUE(value) << typed;
    DigitLesson lesson = learnDigits(s, area, shown(s, area, text, font), *value);
    // A refused lesson is returned without being adopted. The tests that expect unchanged settings
    // rely on this.
    if (lesson.ok()) {
        adoptLesson(s, area, lesson);
    }
    return lesson;
}

// Settings that know no digit at an odd width: nothing is left of any earlier font.
Settings knowingNothing() {
    Settings s;
    for (int area = 0; area < kAreaCount; ++area) {
        // Neither font has glyphs 9 columns wide, so a width or pattern found right later must
        // have come from a lesson.
        s.PatternSize[area].Width = 9;
        for (int g = 0; g < kGlyphCount; ++g) {
            s.ReferencePattern[g][area] = unknownPattern(9);
        }
    }
    return s;
}

// One capture of the game: the text shown in each of the three areas at the same moment.
struct Sample {
    const char* level;
    const char* exp;
    const char* money;
};
// Together every digit in every area, in four captures.
constexpr Sample kFourCaptures[] = {
    {"125", "56.78%", "1234567"},
    {"349", "90.12%", "890"},
    {"806", "34.56%", "1234567"},
    {"71", "78.90%", "1234567"},
};

// Lessons add up over the captures. The level area gets 1 2 5, then 3 4 9, then 8 0 6, and lacks 7
// until the last one. Digits that come again, such as the 1 of "71", must agree with the pattern
// already known. A failed ASSERT leaves this function but not the test that called it.
void learnFour(Settings& s, Font font) {
    for (const Sample& sample : kFourCaptures) {
        // The position in this array is the area index, so the order must follow the numbering of
        // the areas.
        const char* texts[] = {sample.level, sample.exp, sample.money};
        for (int area = 0; area < kAreaCount; ++area) {
            DigitLesson lesson = learn(s, area, texts[area], font);
            ASSERT_TRUE(lesson.ok()) << texts[area] << ": " << describeLesson(lesson);
        }
    }
}

TEST(ShownValue, AsTyped) {
    struct Case {
        const char* typed;
        // The marks expected in the area: a comma counts as a point, grouping spaces and a closing
        // percent sign are dropped.
        const char* characters;
        // The same with grouping commas taken out, so "1,234,567" becomes seven digits while
        // "56.78" keeps its point.
        const char* ungrouped;
        // What the reader should return for it: digits alone, without leading zeros, though "000"
        // still gives one "0".
        const char* reading;
    };
    const Case cases[] = {
        {"125", "125", "125", "125"},
        {"56.78", "56.78", "56.78", "5678"},
        {"56.78%", "56.78", "56.78", "5678"},
        {"1,234,567", "1.234.567", "1234567", "1234567"},
        {"1 234 567", "1234567", "1234567", "1234567"},
        {"007", "007", "007", "7"},
        {"0.05", "0.05", "0.05", "5"},
        {"000", "000", "000", "0"},
    };
    for (const Case& c : cases) {
        auto value = parseShownValue(c.typed);
        ASSERT_TRUE(value) << c.typed;
        EXPECT_EQ(value->characters, c.characters) << c.typed;
        EXPECT_EQ(value->ungrouped, c.ungrouped) << c.typed;
        EXPECT_EQ(value->reading, c.reading) << c.typed;
    }
    // Single spaces between digits are accepted above, but here a space at either end, doubled, or
    // next to a point or percent sign is refused. So are full-width digits.
    for (const char* bad :
         {"", "%", ".", "12a", "1%2", "-5", " 12", "12 ", "1  2", "1 .2", "12 %", "12%%", "１２"}) {
        EXPECT_FALSE(parseShownValue(bad)) << bad;
    }
}

TEST(LearnDigits, TheStandardFontGivesBackTheDefaultPatterns) {
    Settings s = knowingNothing();
    learnFour(s, Font::Standard);
    const Settings defaults;
    for (int area = 0; area < kAreaCount; ++area) {
        EXPECT_EQ(s.PatternSize[area].Width, defaults.PatternSize[area].Width) << area;
        for (int g = 0; g < kGlyphCount; ++g) {
            EXPECT_EQ(s.ReferencePattern[g][area], defaults.ReferencePattern[g][area])
                << "area " << area << " glyph " << g;
        }
    }
    // And so they read as the defaults do, at the edges of the areas too.
    struct Case {
        int area;
        const char* text;
        int x;
    };
    // Neighbouring columns (11 and 12, 20 and 21) and lengths (13 and 14 digits) probe where a
    // text stops fitting. Rows without a column start at 0.
    const Case table[] = {
        {kLevel, "125", 0},  {kLevel, "125", 5},        {kLevel, "007", 0},
        {kLevel, "000", 2},  {kLevel, "12", 11},        {kLevel, "12", 12},
        {kExp, "12.34%", 0}, {kExp, "0.05%", 3},        {kExp, "100.00%", 0},
        {kExp, "1.2%", 21},  {kExp, "1.2%", 20},        {kMoney, "1234567", 0},
        {kMoney, "90", 20},  {kMoney, "1234567890123"}, {kMoney, "12345678901234"},
        {kLevel, "", 0},
    };
    for (const Case& c : table) {
        // Both readers get the same pattern, drawn with the defaults, so a difference can only
        // come from the learned settings.
        const PatternText p = shown(defaults, c.area, c.text, Font::Standard, c.x);
        EXPECT_EQ(readWith(s, c.area, p), readWith(defaults, c.area, p)) << c.text << " at " << c.x;
    }
}

TEST(LearnDigits, SecondFontInFourCapturesThenReadsAnyValue) {
    Settings s;
    s.CaptureArea[kExp].ex = 50;  // the wider glyphs need a wider area for "99.99%"
    // Before any lesson the default patterns match nothing in the second font, so the successes
    // below are due to learning.
    EXPECT_EQ(readWith(s, kLevel, shown(s, kLevel, "125", Font::Second)), "");
    learnFour(s, Font::Second);
    for (int area = 0; area < kAreaCount; ++area) {
        EXPECT_EQ(s.PatternSize[area].Width, 7) << area;
    }
    // A fixed seed and plain remainders give the same values with every standard library, which
    // the library's distributions would not promise.
    std::mt19937 random(13);
    for (int i = 0; i < 20; ++i) {
        // Level 1 to 999, experience 0 to 9999 hundredths, money up to eight digits. Braces
        // evaluate from left to right, so the draws reach the fields in a fixed order.
        const GameReadings r{static_cast<int>(random() % 999 + 1),
                             static_cast<long long>(random() % 10000),
                             static_cast<long long>(random() % 100000000)};
        const std::string texts[] = {GameScreen::levelText(r), GameScreen::expText(r),
                                     GameScreen::moneyText(r)};
        // The reading has no point: 12.34% is expected as 1234, and 0.05% as 5.
        const std::string expected[] = {std::to_string(r.level), std::to_string(r.expHundredths),
                                        std::to_string(r.money)};
        for (int area = 0; area < kAreaCount; ++area) {
            EXPECT_EQ(readWith(s, area, shown(s, area, texts[area], Font::Second)), expected[area])
                << texts[area];
        }
    }
}

TEST(LearnDigits, ListsWhatItLearnedAndKeepsTheRestAtTheSameWidth) {
    Settings s;
    DigitLesson first = learn(s, kLevel, "125", Font::Second);
    ASSERT_TRUE(first.ok()) << describeLesson(first);
    EXPECT_EQ(first.learned, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(first.unknown, (std::vector<int>{0, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(describeLesson(first), "learned 1 2 5; still unknown 0 3 4 6 7 8 9 (glyph width 7)");
    // The old font's patterns of another width are gone: they can never match again.
    EXPECT_EQ(s.ReferencePattern[0][kLevel], unknownPattern(7));

    DigitLesson second = learn(s, kLevel, "37", Font::Second);
    ASSERT_TRUE(second.ok()) << describeLesson(second);
    EXPECT_EQ(second.learned, (std::vector<int>{3, 7}));
    EXPECT_EQ(second.unknown, (std::vector<int>{0, 4, 6, 8, 9}));
    // 2, 1 and 5 come from the first lesson, so this fails if the second one, at the same width,
    // drops them.
    EXPECT_EQ(readWith(s, kLevel, shown(s, kLevel, "215", Font::Second)), "215");
}

TEST(LearnDigits, AValueThatIsNotWhatTheAreaShowsChangesNothing) {
    struct Case {
        int area;
        const char* shownText;
        const char* typed;
        LessonError error;
        const char* says;
    };
    // What follows the last typed digit decides the error: after a level any ink is too much,
    // while after experience a delimiter is expected and must not be a known digit. The two money
    // rows contradict themselves within one capture, and that is reported rather than a clash with
    // the known patterns.
    const Case cases[] = {
        {kLevel, "125", "126", LessonError::KnownAsOther,
         "the glyph typed as 6 is the known pattern of 5: 0000004E008A008A00720000"},
        {kLevel, "125", "12", LessonError::InkAfter,
         "the area shows more ink right after the last digit typed"},
        {kExp, "56.78%", "56.7", LessonError::DelimiterIsDigit,
         "the glyph after the last digit typed is the pattern of 8: 01DC0222022201DC"},
        {kLevel, "15", "13", LessonError::KnownAsOther,
         "the glyph typed as 3 is the known pattern of 5: 0000004E008A008A00720000"},
        {kLevel, "12", "1.2", LessonError::FewerMarks,
         "the area shows 2 separate marks of ink, too few for the 3 characters typed"},
        {kMoney, "55", "56", LessonError::SamePattern,
         "digits 5 and 6 are shown with the same pattern 000001BE0212021201E2"},
        {kMoney, "56", "55", LessonError::TwoPatterns,
         "digit 5 is shown twice with different patterns: 000001BE0212021201E2 and "
         "000001FC0222022201CC"},
    };
    for (const Case& c : cases) {
        Settings s;
        const Settings before = s;
        DigitLesson lesson = learn(s, c.area, c.shownText, Font::Standard, c.typed);
        EXPECT_EQ(lesson.error, c.error) << c.typed;
        EXPECT_EQ(describeLesson(lesson), c.says) << c.typed;
        EXPECT_EQ(s, before) << c.typed;
    }
}

// The help's own example: money typed with its grouping commas where the game draws none.
TEST(LearnDigits, GroupingCommasTypedForDigitsAloneAreSteppedOver) {
    // "1,234,567" has nine characters as typed but the game draws seven marks, so the lesson has
    // to succeed with the ungrouped form.
    const struct {
        const char* shownText;
        const char* typed;
    } cases[] = {{"1234567", "1,234,567"}, {"1000", "1,000"}, {"1234567", "1 234 567"}};
    for (const auto& c : cases) {
        for (Font font : {Font::Standard, Font::Second}) {
            Settings s;
            DigitLesson lesson = learn(s, kMoney, c.shownText, font, c.typed);
            EXPECT_TRUE(lesson.ok()) << c.typed << ": " << describeLesson(lesson);
            EXPECT_EQ(readWith(s, kMoney, shown(s, kMoney, c.shownText, font)),
                      parseShownValue(c.typed)->reading);
        }
    }
    // A value that is not the one shown stays refused, commas or not.
    Settings s;
    // One value ends in a wrong digit, the other is a digit short. Both use the same settings, so
    // the comparison after the loop covers both.
    for (const char* typed : {"1,234,568", "123456"}) {
        EXPECT_FALSE(learn(s, kMoney, "1234567", Font::Standard, typed).ok()) << typed;
    }
    EXPECT_EQ(s, Settings{});
}

// A level of one digit (a new character) shows no pitch: the width the area was taught
// serves, and a wrong digit is still refused once its pattern is known.
TEST(LearnDigits, OneDigitLearnsAtTheWidthTheAreaWasTaught) {
    Settings s = knowingNothing();
    // The area does have a width here, 9, but knows no digit at it, and that is not enough to
    // learn a single one.
    EXPECT_EQ(learn(s, kLevel, "8", Font::Second).error, LessonError::NoPair);
    EXPECT_EQ(describeLesson(learn(s, kLevel, "8", Font::Second)),
              "no two digits side by side: the glyph width cannot be measured");
    ASSERT_TRUE(learn(s, kLevel, "125", Font::Second).ok());
    DigitLesson eight = learn(s, kLevel, "8", Font::Second);
    ASSERT_TRUE(eight.ok()) << describeLesson(eight);
    EXPECT_EQ(eight.learned, std::vector<int>{8});
    EXPECT_EQ(eight.width, 7);
    // "18" and "851" mix the digit learned alone with those of "125", so they read right only if
    // both lessons used the same width.
    for (const char* text : {"8", "18", "851"}) {
        EXPECT_EQ(readWith(s, kLevel, shown(s, kLevel, text, Font::Second)), text);
    }
    const Settings before = s;
    EXPECT_EQ(learn(s, kLevel, "5", Font::Second, "2").error, LessonError::KnownAsOther);
    // 3 is still unknown here. The refusal comes from the shown pattern, which already belongs to
    // 8.
    EXPECT_EQ(learn(s, kLevel, "8", Font::Second, "3").error, LessonError::KnownAsOther);
    EXPECT_EQ(s, before);
    // The default font knows its width from the start.
    Settings defaults;
    // The point keeps the two digits apart, so there is no pair to measure and the default width
    // has to serve.
    EXPECT_TRUE(learn(defaults, kExp, "5.6%", Font::Standard, "5.6").ok());
}

TEST(LearnDigits, TheDelimiterMustLieWithinTheReadingsReach) {
    Settings s;
    // "12" from column 12: the blank run after it fills the last six columns of the area.
    DigitLesson lesson = learn(s, kLevel, "12", Font::Standard);
    ASSERT_TRUE(lesson.ok());
    PatternText late = shown(s, kLevel, "12", Font::Standard, 12);
    // Calls learnDigits directly because the helper draws at column 0. Both digits are known by
    // now, so the column is all that can cause the refusal.
    lesson = learnDigits(s, kLevel, late, *parseShownValue("12"));
    EXPECT_EQ(lesson.error, LessonError::NoRoom);
}

}  // namespace
}  // namespace mv
