/*
 * Pins down a decimal type that stores its value as a whole number of ten-thousandths: parsing,
 * arithmetic, conversion and rounding to integers. Most checks compare raw(), where 1 is 10000, so
 * a wrong last digit shows without passing through another conversion.
 */
#include "app/Fixed.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// In raw units 0.00015 is 1.5 and becomes 2, while 0.00025 is 2.5 and also becomes 2; rounding
// half up would give 3. The sign does not change the choice: -0.00015 gives -2.
TEST(Fixed, ParseRoundsHalfToEvenAtTheFourthDecimal) {
    struct Case {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"0", 0},        {"1234", 12340000}, {"-3.5", -35000}, {"0.00005", 0}, {"0.00015", 2},
        {"0.000151", 2}, {"12.34", 123400},  {"+7", 70000},    {"0.00025", 2}, {"-0.00015", -2},
    };
    for (const auto& c : cases) {
        auto v = Fixed::parse(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->raw(), c.raw) << c.text;
    }
}

TEST(Fixed, ParseRejectsWhatIsNotANumberOrDoesNotFit) {
    for (const char* text : {"", "-", ".", "1.2.3", "12a", " 1", "99999999999999999999"}) {
        EXPECT_FALSE(Fixed::parse(text).has_value()) << text;
    }
}

TEST(Fixed, ArithmeticRoundsHalfToEven) {
    Fixed a = *Fixed::parse("0.0001");
    Fixed half = *Fixed::parse("0.5");
    EXPECT_EQ((a * half).raw(), 0);  // 0.00005 -> 0.0000
    Fixed b = *Fixed::parse("0.0003");
    EXPECT_EQ((b * half).raw(), 2);  // 0.00015 -> 0.0002
    // Quotients that are not ties go to the nearest unit: 33333.3 becomes 33333 and 6666.7 becomes
    // 6667.
    EXPECT_EQ((Fixed::fromInt(10) / Fixed::fromInt(3)).raw(), 33333);
    EXPECT_EQ((Fixed::fromInt(2) / Fixed::fromInt(3)).raw(), 6667);
    EXPECT_EQ(Fixed::fromDouble(0.00025)->raw(), 2);
    EXPECT_EQ(Fixed::parse("-12.5")->toString(), "-12.5");
}

TEST(Fixed, RoundHalfEvenTakesTheEvenNeighbourAtEveryTie) {
    const struct {
        const char* value;
        std::int64_t whole;
    } cases[] = {
        {"0.5", 0},      {"1.5", 2},     {"2.5", 2},   {"100.5", 100}, {"101.5", 102},
        {"-0.5", 0},     {"-1.5", -2},   {"-2.5", -2}, {"0.4999", 0},  {"0.5001", 1},
        {"-0.5001", -1}, {"-0.4999", 0}, {"7", 7},     {"-7", -7},     {"0", 0},
    };
    // 0.4999 and 0.5001 lie one raw unit either side of the tie, so they must ignore evenness.
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed::parse(c.value)->roundHalfEven(), c.whole) << c.value;
    }
}

}  // namespace
}  // namespace mv
