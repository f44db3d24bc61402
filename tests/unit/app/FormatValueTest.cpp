/*
 * Checks the right-aligned, space-padded fields that FormatValue builds from integers, doubles,
 * Fixed values, booleans and text. One test compares exact strings from a table; the other checks
 * the column rule for double-byte text through DisplayWidth.
 */
#include "app/FormatValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "app/Cp932.h"

namespace mv {
namespace {

// Holds a callable instead of a finished string because the rows call FormatValue with different
// argument types and counts. The loop runs it and prints what when a row fails.
struct Case {
    const char* what;
    std::function<std::string()> format;
    std::string expected;
};

// Text that leaves no leading space within width - pad columns overflows; it is never cut. It gets
// one space in front and pad + 1 + surplus behind. "abcdef" at width 4, pad 1 exceeds 3 columns by
// 3 and ends in 5 spaces; -1,359,300,934 exactly fills its 14 columns, so it ends in 2.
TEST(FormatValue, WorkedShapesAndEdges) {
    // Without decimals, a nonzero value that rounds to zero leaves the field blank, while an
    // integer 0 prints as 0. The double 2.675 lies slightly below its decimal text, so it reaches
    // 2.68 only because it is first taken at 15 significant digits.
    const Case cases[] = {
        // The worked shapes.
        {"grouped integer", [] { return FormatValue(1234567, 11, 1); }, " 1,234,567 "},
        {"boolean", [] { return FormatValue(true, 8, 1, 0, true); }, "   True "},
        {"double-byte text", [] { return FormatValue("未認識", 12, 1); }, "     未認識 "},
        {"overflowing currency", [] { return FormatValue(Fixed::fromInt(-1359300934), 15, 1); },
         " -1,359,300,934  "},
        {"width 1, pad 0", [] { return FormatValue(1500, 1, 0, 0, true); }, " 1500    "},
        {"zero", [] { return FormatValue(0, 8, 1, 0, true); }, "      0 "},
        {"positive below a half", [] { return FormatValue(0.4, 8, 1); }, "        "},
        {"false", [] { return FormatValue(false, 8, 1); }, "  False "},
        // Rounding: halves away from zero, doubles at 15 significant digits.
        {"half up", [] { return FormatValue(2.5, 4, 0); }, "   3 "},
        {"negative half", [] { return FormatValue(-2.5, 4, 0); }, "  -3 "},
        {"2.675 to two decimals", [] { return FormatValue(2.675, 8, 1, 2); }, "   2.68 "},
        {"fixed half to two decimals", [] { return FormatValue(Fixed::fromRaw(-1250), 8, 1, 2); },
         "  -0.13 "},
        {"decimals keep a leading zero", [] { return FormatValue(0.05, 8, 1, 4); }, " 0.0500 "},
        {"rounded to zero has no sign", [] { return FormatValue(-0.001, 8, 1, 2); }, "   0.00 "},
        {"negative below a half", [] { return FormatValue(-0.3, 6, 1); }, "      "},
        {"grouping with decimals",
         [] { return FormatValue(Fixed::parse("1234567.891").value(), 14, 1, 2); },
         " 1,234,567.89 "},
        {"no grouping with decimals",
         [] { return FormatValue(Fixed::parse("1234.5").value(), 10, 1, 1, true); }, "   1234.5 "},
        {"carry into a new digit", [] { return FormatValue(999.96, 10, 1, 1); }, "  1,000.0 "},
        {"large double keeps grouping", [] { return FormatValue(1e20, 30, 1); },
         "  100,000,000,000,000,000,000 "},
        {"most negative integer",
         [] { return FormatValue(std::numeric_limits<std::int64_t>::min(), 4, 1); },
         " -9,223,372,036,854,775,808" + std::string(25, ' ')},
        // Texts: only the double-byte surplus narrows the room.
        {"mixed text", [] { return FormatValue("Lv未", 8, 1); }, "   Lv未 "},
        {"half-width katakana", [] { return FormatValue("ｱｲ", 6, 1); }, "   ｱｲ "},
        {"overflowing text", [] { return FormatValue("abcdef", 4, 1); }, " abcdef     "},
        {"pad 0 still ends in a space", [] { return FormatValue(12, 5, 0); }, "   12 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format(), c.expected) << c.what;
    }
}

TEST(FormatValue, FittingFieldsAreExactlyWidthColumnsEndingInPadSpaces) {
    // Pad 0 is left out: it still ends in one space, which makes the field a column wider than
    // asked.
    for (int pad : {1, 2, 3}) {
        std::string field = FormatValue("両と％", 14, pad);
        EXPECT_EQ(DisplayWidth(field), 14) << pad;
        // The padding is single-byte, so counting bytes from the end works even though the text
        // before it takes three bytes per character.
        EXPECT_EQ(field.substr(field.size() - pad), std::string(pad, ' ')) << pad;
        EXPECT_NE(field[field.size() - pad - 1], ' ') << pad;
    }
}

}  // namespace
}  // namespace mv
