/*
 * Tests the number dialog from the text up to the value its callers store. Typed text passes a key
 * filter, is read as a number by numericReading() and shown again by shortestDecimal(); InputCheck
 * puts bounds, step buttons and confirmation around that. A dialog has to be opened first, since
 * open() sets the bounds, the step and the first text. Refusals go to scripted questions, where
 * the tests read them back, and wholeInput() finally turns the result into an int or nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "forms/InputCheck.h"
#include "forms/NumberInput.h"
#include "platform/fake/ScriptedQuestions.h"

namespace mv {
namespace {

TEST(InputCheck, NumericReading) {
    // Spaces are dropped first, then the longest number at the start counts: "12 34" is 1234 and
    // "1 e 2" is 100. An exponent without digits is ignored, so "1e+" is 1, and text that starts
    // with no number gives 0. Too large a number becomes infinite, too small a one 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1e3", 1000},
        {"12 34", 1234},
        {"1-2", 1},
        {"-", 0},
        {"", 0},
        {"  -7.5 ", -7.5},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"2E-1", 0.2},
        {"1e", 1},
        {"1e+", 1},
        {"e5", 0},
        {"--3", 0},
        {"3x", 3},
        {"1 e 2", 100},
        {"1e999", INFINITY},
        {"-1e999", -INFINITY},
        {"1e-999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numericReading(c.text), c.value) << c.text;
}

TEST(InputCheck, ShortestDecimal) {
    EXPECT_EQ(shortestDecimal(4), "4");
    EXPECT_EQ(shortestDecimal(0.5), "0.5");
    EXPECT_EQ(shortestDecimal(-0.0), "0");
    EXPECT_EQ(shortestDecimal(1440), "1440");
    // The sum of these two doubles is not the double 0.3, and the shortest text that reads back as
    // the same value needs all 17 digits.
    EXPECT_EQ(shortestDecimal(0.1 + 0.2), "0.30000000000000004");
}

TEST(InputCheck, KeyFilter) {
    for (char32_t c : std::u32string_view(U"0123456789-.Ee"))
        EXPECT_EQ(inputKey(c), InputKey::Pass) << char(c);
    EXPECT_EQ(inputKey(kBackspace), InputKey::Pass);
    EXPECT_EQ(inputKey(kCtrlBackspace), InputKey::Pass);
    EXPECT_EQ(inputKey(kEnter), InputKey::FocusEnter);
    // The last two are full-width forms, which look like a digit and an e but are other
    // characters.
    for (char32_t c : {U'x', U' ', U'+', U',', char32_t(0x16), U'１', U'ｅ'})
        EXPECT_EQ(inputKey(c), InputKey::Swallow) << std::uint32_t(c);
}

struct Dialog {
    // Must stand before box, which is built with a reference to it.
    ScriptedQuestions questions;
    InputCheck box{questions};
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& a : questions.asked())
            out.push_back(a.title + ": " + a.text);
        return out;
    }
};

TEST(InputCheck, OpeningSortsTheBoundsAndSelectsTheValue) {
    Dialog d;
    // The bounds may come in either order and are shown sorted, 4 then 200.
    d.box.open(200, 4, 10, -5, "ガイド", "");
    EXPECT_EQ(d.box.lblminV(), "4");
    EXPECT_EQ(d.box.lblmaxv(), "200");
    EXPECT_EQ(d.box.txtInput(), "10");
    EXPECT_EQ(d.box.lblmsg(), "ガイド");
    EXPECT_EQ(d.box.title(), "パラメータ入力");
    d.box.cmdDec();  // the step is the increment's absolute value
    EXPECT_EQ(d.box.txtInput(), "5");
    // Opening the same box again replaces the bounds, the value and the title of the time before.
    d.box.open(0.5, 2, 1, 1, "", "設定値入力");
    EXPECT_EQ(d.box.lblminV(), "0.5");
    EXPECT_EQ(d.box.title(), "設定値入力");
}

TEST(InputCheck, StepButtons) {
    // A step is clamped just at the bound it moves towards: 1438 + 5 = 1443 becomes 1440 and 3 - 5
    // = -2 becomes 1, but 1500 - 5 stays 1495 though it is still too high. The result is written
    // as a plain decimal, so "1e3" turns into 995.
    const struct {
        const char* text;
        bool increase;
        const char* shown;
    } cases[] = {
        {"1440", true, "1440"},   // at the upper bound it stays
        {"1438", true, "1440"},   // clamped to the upper bound
        {"1500", false, "1495"},  // above the upper bound: one step down, no clamp
        {"3", false, "1"},        // clamped to the lower bound
        {"-20", true, "-15"},     // below the lower bound: one step up, no clamp
        {"", true, "5"},         {"1e3", false, "995"},
    };
    for (const auto& c : cases) {
        Dialog d;
        d.box.open(1, 1440, 6, 5, "", "");
        d.box.setTxtInput(c.text);
        c.increase ? d.box.cmdInc() : d.box.cmdDec();
        EXPECT_EQ(d.box.txtInput(), c.shown) << c.text;
        EXPECT_TRUE(d.questions.asked().empty());
    }
}

TEST(InputCheck, InvalidCharactersAreRefusedOnEveryButton) {
    for (int button = 0; button < 3; ++button) {
        Dialog d;
        d.box.open(1, 1440, 6, 5, "", "");
        d.box.setTxtInput("1x");
        if (button == 0)
            d.box.cmdDec();
        if (button == 1)
            d.box.cmdInc();
        if (button == 2) {
            EXPECT_EQ(d.box.cmdEnter(), InputCheck::Outcome::Refused);
        }
        // The refused text stays in the box, so that the user can correct it.
        EXPECT_EQ(d.box.txtInput(), "1x");
        EXPECT_EQ(d.messages(),
                  std::vector<std::string>{"入力チェック: 無効文字が含まれています。"});
    }
}

TEST(InputCheck, Confirm) {
    using O = InputCheck::Outcome;
    // Both bounds belong to the range: 1 and 1440 are accepted, 1441 is not. The value column
    // counts for accepted rows alone; a refused row is checked by its message and by its unchanged
    // text.
    const struct {
        double lower, upper;
        const char* text;
        O outcome;
        const char* message;
        double value;
    } cases[] = {
        {1, 1440, "1440", O::Closed, nullptr, 1440},
        {1, 1440, "1441", O::OutOfRange, "入力上限を超えています", 0},
        {1, 1440, "1", O::Closed, nullptr, 1},
        {1, 1440, "1e3", O::Closed, nullptr, 1000},
        {0, 100, "-5", O::OutOfRange, "入力下限を超えています", 0},
        {0, 100, "", O::Closed, nullptr, 0},
        {1, 100, "", O::OutOfRange, "入力下限を超えています", 0},
        {0, 100, "6.5", O::Closed, nullptr, 6.5},
        {0, 100, "1e999", O::OutOfRange, "入力上限を超えています", 0},
    };
    for (const auto& c : cases) {
        Dialog d;
        d.box.open(c.lower, c.upper, 6, 1, "", "");
        d.box.setTxtInput(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(d.box.cmdEnter(), c.outcome);
        if (c.message) {
            EXPECT_EQ(d.messages(),
                      std::vector<std::string>{std::string("入力エラー: ") + c.message});
            EXPECT_EQ(d.box.txtInput(), c.text);
        } else {
            EXPECT_TRUE(d.questions.asked().empty());
            EXPECT_EQ(d.box.value(), c.value);
        }
    }
    Dialog d;
    d.box.open(1, 100, 6, 1, "", "");
    d.box.cmdCancel();
    EXPECT_EQ(d.box.value(), CancelValue);
}

TEST(InputCheck, CallersRoundHalvesToEvenAndTake19999AsCancel) {
    // A half goes to the even neighbour, so 6.5 gives 6 but 7.5 gives 8. Results too large for an
    // int store nothing, just like a cancel.
    const struct {
        double result;
        std::optional<int> stored;
    } cases[] = {
        {6.5, 6},
        {7.5, 8},
        {-2.5, -2},
        {6.4999, 6},
        {1000, 1000},
        {CancelValue, std::nullopt},
        {1e12, std::nullopt},
        {INFINITY, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeInput(c.result), c.stored) << c.result;
}

}  // namespace
}  // namespace mv
