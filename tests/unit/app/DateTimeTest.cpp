/*
 * Checks that parseDateTimeText reads back the text of NowText and refuses near misses, and that
 * localDays and localSeconds count without gaps across months and leap years.
 */
#include "app/DateTime.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(ParseDateTimeText, ReadsBackWhatNowTextWrites) {
    const LocalTime t{2009, 5, 29, 18, 30, 5, 0};
    const auto back = parseDateTimeText(NowText(t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(NowText(*back), "2009/05/29 18:30:05");
    EXPECT_EQ(localSeconds(*back), localSeconds(t));
}

// The shape is fixed to the character, and the ranges are checked too: hour 24 and second 60 are
// refused.
TEST(ParseDateTimeText, RefusesEveryOtherShape) {
    for (const char* text : {"", "2009/05/29 18:30", "2009/5/29 18:30:05", "2009-05-29 18:30:05",
                             "2009/05/29 18:30:05 ", "2009/13/29 18:30:05", "2009/05/00 18:30:05",
                             "2009/05/29 24:00:00", "2009/05/29 18:60:05", "2009/05/29 18:30:60",
                             "2009/05/2x 18:30:05"}) {
        EXPECT_EQ(parseDateTimeText(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(LocalDays, CountsCalendarDaysAcrossLeapYears) {
    EXPECT_EQ(localDays({1970, 1, 1}), 0);
    // 2000 divides by 400 and has a 29 February, so two days; 1900 does not and has none, so one.
    EXPECT_EQ(localDays({2000, 3, 1}) - localDays({2000, 2, 28}), 2);
    EXPECT_EQ(localDays({1900, 3, 1}) - localDays({1900, 2, 28}), 1);
    EXPECT_EQ(localDays({1899, 12, 30}), -25569);
    EXPECT_EQ(localSeconds({2009, 6, 1, 0, 0, 0}) - localSeconds({2009, 5, 31, 23, 59, 59}), 1);
}

}  // namespace
}  // namespace mv
