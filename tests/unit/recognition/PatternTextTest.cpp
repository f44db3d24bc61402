/*
 * Checks both ways between column values and their text, four upper-case hexadecimal digits for
 * each column, first column first.
 */
#include <gtest/gtest.h>

#include "recognition/PatternText.h"

namespace mv {
namespace {

TEST(PatternText, GroupsAreFourUpperCaseDigitsPerColumn) {
    PatternText p = PatternText::fromColumns({0x0000, 0x01FC, 0xABCD, 0x0007});
    EXPECT_EQ(p.text(), "000001FCABCD0007");
    EXPECT_EQ(p.inkBits(), 0x01FC | 0xABCD | 0x0007);
    EXPECT_TRUE(PatternText().text().empty());
}

TEST(PatternText, ParseTakesOnlyWholeUpperCaseGroups) {
    std::optional<PatternText> p = PatternText::parse("01FC0202FFFF");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->columns(), (std::vector<std::uint16_t>{0x01FC, 0x0202, 0xFFFF}));
    EXPECT_EQ(p->text(), "01FC0202FFFF");
    // Lower case, a group cut short, a digit too many, a non-hexadecimal letter and a leading
    // space each void the text.
    for (const char* bad : {"01fc", "01F", "01FC0", "01G0", " 1FC"}) {
        EXPECT_FALSE(PatternText::parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace mv
