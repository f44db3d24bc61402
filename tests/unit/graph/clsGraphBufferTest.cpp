/*
 * Runs a table of cases against a sample buffer in which position 0 is the newest sample. Each
 * case pairs a function that feeds or reshapes the buffer with one that reads it through a const
 * reference, and a single parameterised test applies both to a fresh buffer with a fixed clock, so
 * cases share no buffer state and times compare exactly. Small helpers build Fixed values, add
 * samples and read them back, reporting a refused position as a test failure. A separate test pins
 * the conversion of calendar dates to day counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "graph/GraphErrors.h"
#include "graph/GraphTime.h"
#include "graph/clsGraphBuffer.h"

namespace mv {
namespace {

// Gives the exact Fixed operand for a comparison. The result is unwrapped at once, so d must be a
// value that fromDouble accepts.
Fixed fx(double d) {
    return *Fixed::fromDouble(d);
}

// The fraction tells a stored time from a rounded maximum: a sample keeps 46000.75 while
// MaxValueTime() reads 46001.
constexpr double kNow = 46000.75;  // what the clock says when no time is passed

// The name becomes part of the googletest name, so it must be unique and alphanumeric. check gets
// the buffer as const, so changes belong in act.
struct BufferCase {
    std::string name;
    std::function<void(clsGraphBuffer&)> act;
    std::function<void(const clsGraphBuffer&)> check;
};

// Test runners list a case by its name, not by the bytes of its functions.
void PrintTo(const BufferCase& c, std::ostream* os) {
    *os << c.name;
}

// The sample at position i; fails the test when the buffer refuses the position.
const clsGraphFormat& at(const clsGraphBuffer& b, int i) {
    auto v = b.Value(i);
    if (!v) {
        ADD_FAILURE() << "no sample at " << i << ": " << v.error().description;
        // ADD_FAILURE does not leave the function, so a sample must still be returned. It is
        // static because the caller receives a reference that outlives this call.
        static const clsGraphFormat kNone;
        return kNone;
    }
    return *v.value();
}

// Both counts travel with the sample, and a later call replaces them: after a call with max 2,
// MaxNum() reads 2 even if an earlier call passed 20.
void add(clsGraphBuffer& b, double e, double m, int ave = 10, int max = 20) {
    b.AddGraphData(fx(e), fx(m), ave, max);
}

// Adds samples whose experience rate is 1, 2, 3, ... in order (the last one newest).
void addNumbered(clsGraphBuffer& b, int count) {
    // While nothing has dropped out, position i then holds count - i: after 4 samples, positions 0
    // to 3 read 4, 3, 2, 1.
    for (int i = 1; i <= count; ++i) {
        add(b, i, 0);
    }
}

// The end position is exclusive: 509 to 512 looks at 509, 510 and 511.
void expectEmpty(const clsGraphBuffer& b, int from, int to) {
    for (int i = from; i < to; ++i) {
        EXPECT_TRUE(at(b, i).isEmpty()) << "position " << i;
    }
}

std::string caseName(const testing::TestParamInfo<BufferCase>& info) {
    return info.param.name;
}

class GraphBufferCases : public testing::TestWithParam<BufferCase> {};

TEST_P(GraphBufferCases, Behaves) {
    clsGraphBuffer buffer([] { return kNow; });
    // A failed ASSERT inside act returns from that lambda only, so check still runs afterwards.
    GetParam().act(buffer);
    GetParam().check(buffer);
}

INSTANTIATE_TEST_SUITE_P(
    Buffer, GraphBufferCases,
    testing::Values(
        BufferCase{"NewBufferIsEmpty", [](clsGraphBuffer&) {},
                   [](const clsGraphBuffer& b) {
                       // All 512 positions are readable from the start as empty samples, whereas
                       // both counts stay 0 until a sample brings them.
                       EXPECT_EQ(b.BufferSize(), 512);
                       EXPECT_EQ(b.MaxNum(), 0);
                       EXPECT_EQ(b.AveNum(), 0);
                       EXPECT_EQ(b.MaxValueRateE(), 0);
                       EXPECT_EQ(b.MaxValueTime(), 0);
                       expectEmpty(b, 0, 512);
                   }},
        BufferCase{"FirstSampleAveragesOverEmptySamplesAsZeros",
                   [](clsGraphBuffer& b) { add(b, 10, 5, 10, 20); },
                   [](const clsGraphBuffer& b) {
                       // The window of 10 holds this sample and nine empty ones that count as
                       // zeros, hence 10 / 10 = 1 and 5 / 10 = 0.5.
                       const clsGraphFormat& s = at(b, 0);
                       EXPECT_EQ(s.RateE(), fx(10));
                       EXPECT_EQ(s.RateM(), fx(5));
                       EXPECT_EQ(s.RateAveE(), fx(1));
                       EXPECT_EQ(s.RateAveM(), fx(0.5));
                       EXPECT_EQ(s.Time(), kNow);
                       EXPECT_EQ(b.MaxValueRateE(), 10);
                       EXPECT_EQ(b.MaxValueRateM(), 5);
                       EXPECT_EQ(b.MaxValueRateAveE(), 1);
                       EXPECT_EQ(b.MaxValueRateAveM(), 0);  // 0.5, halves to even
                       EXPECT_EQ(b.MaxValueTime(), 46001);
                       EXPECT_EQ(b.BufferSize(), 512);
                       EXPECT_EQ(b.AveNum(), 10);
                       EXPECT_EQ(b.MaxNum(), 20);
                   }},
        BufferCase{"OnlyMarkerInWindowLeavesAverageZero",
                   [](clsGraphBuffer& b) { add(b, 10, -1, 1, 20); },
                   [](const clsGraphBuffer& b) {
                       // The marker -1 is the sole value in a window of one, so leaving it out
                       // leaves nothing to divide by and the average is 0. The sample itself still
                       // keeps -1.
                       EXPECT_EQ(at(b, 0).RateAveE(), fx(10));
                       EXPECT_EQ(at(b, 0).RateAveM(), fx(0));
                       EXPECT_EQ(at(b, 0).RateM(), fx(-1));
                   }},
        BufferCase{"MarkerLowersTheCountButNotTheMaximum",
                   [](clsGraphBuffer& b) { add(b, 10, -1, 10, 20); },
                   [](const clsGraphBuffer& b) {
                       // Without the marker the nine empty samples give 0 / 9. Counting it would
                       // give -1 / 10 = -0.1.
                       EXPECT_EQ(at(b, 0).RateAveM(), fx(0));
                       EXPECT_EQ(b.MaxValueRateM(), 0);
                   }},
        BufferCase{"MarkerExcludedFromAverageOfRealValues",
                   [](clsGraphBuffer& b) {
                       // Three samples fill the window of 3 exactly, so no empty sample adds a
                       // zero that would change the divisor.
                       add(b, 0, 3, 3);
                       add(b, 0, -1, 3);
                       add(b, 0, 6, 3);
                   },
                   // (3 + 6) / 2, not / 3
                   [](const clsGraphBuffer& b) { EXPECT_EQ(at(b, 0).RateAveM(), fx(4.5)); }},
        BufferCase{"HighRatesCappedNegativeKept",
                   [](clsGraphBuffer& b) { b.AddGraphData(fx(5000000), fx(-250), 10, 20); },
                   [](const clsGraphBuffer& b) {
                       // The cap works on the high side only: 5000000 is stored as 2147483, while
                       // -250 is stored unchanged and the maximum still reads 0.
                       EXPECT_EQ(at(b, 0).RateE(), fx(2147483));
                       EXPECT_EQ(at(b, 0).RateM(), fx(-250));
                       EXPECT_EQ(b.MaxValueRateE(), 2147483);
                       EXPECT_EQ(b.MaxValueRateM(), 0);
                   }},
        BufferCase{"AverageRoundedToFourDecimals",
                   [](clsGraphBuffer& b) {
                       // (1 + 1 + 2) / 3 = 1.33333..., which is stored as 1.3333.
                       add(b, 1, 0, 3);
                       add(b, 1, 0, 3);
                       add(b, 2, 0, 3);
                   },
                   [](const clsGraphBuffer& b) { EXPECT_EQ(at(b, 0).RateAveE(), fx(1.3333)); }},
        BufferCase{"MaximumTwoAndAHalfReadsTwo", [](clsGraphBuffer& b) { add(b, 2.5, 3.5); },
                   [](const clsGraphBuffer& b) {
                       // Halves go to the even neighbour. The pair is needed to show it: rounding
                       // halves up would turn 2.5 into 3, and truncation would turn 3.5 into 3.
                       EXPECT_EQ(b.MaxValueRateE(), 2);
                       EXPECT_EQ(b.MaxValueRateM(), 4);
                   }},
        BufferCase{"MaximaCoverOnlyTheNewestMaxNum",
                   [](clsGraphBuffer& b) {
                       // The 50 ends up at position 2. The last call looks at two positions only,
                       // 8 and 7, so the older peak no longer counts.
                       add(b, 50, 0);
                       add(b, 7, 0, 10, 2);
                       add(b, 8, 0, 10, 2);
                   },
                   [](const clsGraphBuffer& b) {
                       EXPECT_EQ(b.MaxValueRateE(), 8);
                       EXPECT_EQ(b.MaxNum(), 2);
                   }},
        BufferCase{"OldestDropsOutAfterFullLength", [](clsGraphBuffer& b) { addNumbered(b, 513); },
                   [](const clsGraphBuffer& b) {
                       // The 513th sample pushes out the first, so the oldest position holds 2.
                       // Valid positions are 0 to 511, and one step outside either end is an
                       // error.
                       EXPECT_EQ(at(b, 511).RateE(), fx(2));
                       EXPECT_EQ(at(b, 0).RateE(), fx(513));
                       EXPECT_EQ(b.Value(512).error(), kSubscriptOutOfRange);
                       EXPECT_EQ(b.Value(-1).error(), kSubscriptOutOfRange);
                   }},
        BufferCase{"FullLengthKeepsFirstAtOldest", [](clsGraphBuffer& b) { addNumbered(b, 512); },
                   [](const clsGraphBuffer& b) { EXPECT_EQ(at(b, 511).RateE(), fx(1)); }},
        BufferCase{"ShiftTowardsNewer",
                   [](clsGraphBuffer& b) {
                       addNumbered(b, 4);  // positions 0-3: 4, 3, 2, 1
                       // Position 3 moves to position 0; the samples 4, 3 and 2 fall off the
                       // newest end and empties take the vacated places.
                       b.DataShift(3, clsGraphBuffer::kTowardsNewer);
                   },
                   [](const clsGraphBuffer& b) {
                       EXPECT_EQ(at(b, 0).RateE(), fx(1));
                       expectEmpty(b, 1, 512);
                       EXPECT_EQ(b.BufferSize(), 512);
                   }},
        BufferCase{"ShiftNewerPutsEmptiesAtOldestEnd",
                   [](clsGraphBuffer& b) {
                       addNumbered(b, 512);
                       b.DataShift(3, clsGraphBuffer::kTowardsNewer);
                   },
                   [](const clsGraphBuffer& b) {
                       // Position i now holds what was at i + 3, so position 0 reads 512 - 3 = 509
                       // and sample 1 moves from 511 to 508.
                       EXPECT_EQ(at(b, 0).RateE(), fx(509));
                       EXPECT_EQ(at(b, 508).RateE(), fx(1));
                       expectEmpty(b, 509, 512);
                   }},
        BufferCase{"ShiftTowardsOlderLosesOldest",
                   [](clsGraphBuffer& b) {
                       addNumbered(b, 512);
                       b.DataShift(2, clsGraphBuffer::kTowardsOlder);
                   },
                   [](const clsGraphBuffer& b) {
                       // Two empties enter at the newest end, and samples 1 and 2 are lost from
                       // the oldest, leaving 3 at position 511.
                       expectEmpty(b, 0, 2);
                       EXPECT_EQ(at(b, 2).RateE(), fx(512));
                       EXPECT_EQ(at(b, 511).RateE(), fx(3));
                   }},
        BufferCase{"ShiftNegativeOrUnknownDirectionDoesNothing",
                   [](clsGraphBuffer& b) {
                       addNumbered(b, 4);
                       // One argument is wrong in each call, a negative count first and then a
                       // direction the buffer does not know, so each is shown to be ignored by
                       // itself.
                       b.DataShift(-1, clsGraphBuffer::kTowardsOlder);
                       b.DataShift(1, 2);
                   },
                   [](const clsGraphBuffer& b) {
                       EXPECT_EQ(at(b, 0).RateE(), fx(4));
                       EXPECT_EQ(at(b, 3).RateE(), fx(1));
                   }},
        BufferCase{"ShiftBeyondLengthEmptiesAll",
                   [](clsGraphBuffer& b) {
                       addNumbered(b, 4);
                       b.DataShift(100000, clsGraphBuffer::kTowardsOlder);
                   },
                   [](const clsGraphBuffer& b) { expectEmpty(b, 0, 512); }},
        BufferCase{"SizeAboveLimitTakenAsLimit",
                   [](clsGraphBuffer& b) { EXPECT_TRUE(b.BufferSize(70000).ok()); },
                   [](const clsGraphBuffer& b) {
                       // An oversized request succeeds with the limit as its length. The last five
                       // positions are read to show that the buffer really extends that far.
                       EXPECT_EQ(b.BufferSize(), 65535);
                       expectEmpty(b, 65530, 65535);
                   }},
        BufferCase{"SmallerSizeKeepsNewest",
                   [](clsGraphBuffer& b) {
                       addNumbered(b, 200);
                       EXPECT_TRUE(b.BufferSize(100).ok());
                   },
                   [](const clsGraphBuffer& b) {
                       EXPECT_EQ(b.BufferSize(), 100);
                       // Position 99 holds 200 - 99 = 101, so samples 1 to 100 are the ones cut
                       // away.
                       EXPECT_EQ(at(b, 0).RateE(), fx(200));
                       EXPECT_EQ(at(b, 99).RateE(), fx(101));
                   }},
        BufferCase{"ZeroOrNegativeSizeFailsWithError9",
                   [](clsGraphBuffer& b) {
                       // A sample goes in first so that check can show a refused size leaves both
                       // the length and the contents untouched.
                       add(b, 3, 0);
                       EXPECT_EQ(b.BufferSize(0).error(), kSubscriptOutOfRange);
                       EXPECT_EQ(b.BufferSize(-5).error(), kSubscriptOutOfRange);
                   },
                   [](const clsGraphBuffer& b) {
                       EXPECT_EQ(b.BufferSize(), 512);
                       EXPECT_EQ(at(b, 0).RateE(), fx(3));
                   }},
        BufferCase{"CountsAboveLengthCutToLength",
                   [](clsGraphBuffer& b) {
                       ASSERT_TRUE(b.BufferSize(5).ok());
                       add(b, 5, 0, 10, 30);
                   },
                   [](const clsGraphBuffer& b) {
                       // The average divides by the cut count, 5 / 5 = 1; dividing by the
                       // requested 10 would give 0.5.
                       EXPECT_EQ(b.AveNum(), 5);
                       EXPECT_EQ(b.MaxNum(), 5);
                       EXPECT_EQ(at(b, 0).RateAveE(), fx(1));
                   }},
        BufferCase{"GivenTimeIsKeptAndLatestIsTheMaximum",
                   [](clsGraphBuffer& b) {
                       b.AddGraphData(fx(1), fx(1), 10, 20, 40000.4);
                       b.AddGraphData(fx(1), fx(1), 10, 20, 39000.6);
                   },
                   [](const clsGraphBuffer& b) {
                       // The newest sample has the earlier time here, so the maximum comes from
                       // position 1: 40000.4 rounds to 40000.
                       EXPECT_EQ(at(b, 0).Time(), 39000.6);
                       EXPECT_EQ(b.MaxValueTime(), 40000);
                   }}),
    caseName);

TEST(GraphTime, DayCountCountsFromTheZeroDate) {
    // Days are whole numbers and the time of day is the fraction: 18:00 is 0.75, and 1 January
    // 1900 lies two days after the zero date, giving 2.75.
    EXPECT_EQ(dayCount({1899, 12, 30, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(dayCount({1900, 1, 1, 18, 0, 0, 0}), 2.75);
    EXPECT_EQ(dayCount({2026, 12, 22, 12, 0, 0, 0}), 46378.5);
}

}  // namespace
}  // namespace mv
