/*
 * Runs a table of cases against a ring of samples: each case gets a fresh buffer with a fixed
 * clock, changes it through one function, then inspects it through a second that sees it as const.
 * Position 0 is the newest sample and higher positions are older. The averages are stored with
 * each sample as it is added, while the maxima and the counts are read from the buffer itself. A
 * separate test checks the conversion of a calendar date and time to a day count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "graph/GraphErrors.h"
#include "graph/GraphTime.h"
#include "graph/GraphBuffer.h"
#include "support/FixedValue.h"

namespace mv {
namespace {

using test::fx;

constexpr double kNow = 46000.75;  // what the clock says when no time is passed

// One row of the table. Behaves calls act first and check second on the same buffer, so check sees
// the state that act left behind.
struct BufferCase {
    std::string name;
    std::function<void(GraphBuffer&)> act;
    std::function<void(const GraphBuffer&)> check;
};

// Test runners list a case by its name, not by the bytes of its functions.
void PrintTo(const BufferCase& c, std::ostream* os) {
    *os << c.name;
}

// The sample at position i; fails the test when the buffer refuses the position.
const GraphFormat& at(const GraphBuffer& b, int i) {
    auto v = b.Value(i);
    if (!v) {
        ADD_FAILURE() << "no sample at " << i << ": " << v.error().description;
        // Static because the function returns a reference, which must still be valid after the
        // return. The failure is already recorded, so the caller can go on comparing against an
        // empty sample.
        static const GraphFormat kNone;
        return kNone;
    }
    // The reference points at the sample the buffer handed out, so use it before the buffer is
    // changed again.
    return *v.value();
}

// ave is the number of samples averaged and max the number of newest samples the maxima cover.
// Cases that depend on either one pass it explicitly.
void add(GraphBuffer& b, double e, double m, int ave = 10, int max = 20) {
    b.AddGraphData(fx(e), fx(m), ave, max);
}

// Adds samples whose experience rate is 1, 2, 3, ... in order (the last one newest).
void addNumbered(GraphBuffer& b, int count) {
    for (int i = 1; i <= count; ++i) {
        add(b, i, 0);
    }
}

// Checks the half-open range from..to - 1, so (b, 0, 512) covers a whole buffer of the default
// length.
void expectEmpty(const GraphBuffer& b, int from, int to) {
    for (int i = from; i < to; ++i) {
        EXPECT_TRUE(at(b, i).isEmpty()) << "position " << i;
    }
}

// GoogleTest builds the test's name from this, so case names must be unique and hold only letters,
// digits and underscores.
std::string caseName(const testing::TestParamInfo<BufferCase>& info) {
    return info.param.name;
}

class GraphBufferCases : public testing::TestWithParam<BufferCase> {};

TEST_P(GraphBufferCases, Behaves) {
    // Built anew for each case, so no case depends on samples or sizes left by another. The lambda
    // replaces the real clock and keeps times exact.
    GraphBuffer buffer([] { return kNow; });
    GetParam().act(buffer);
    GetParam().check(buffer);
}

INSTANTIATE_TEST_SUITE_P(
    Buffer, GraphBufferCases,
    testing::Values(
        BufferCase{"NewBufferIsEmpty", [](GraphBuffer&) {},
                   [](const GraphBuffer& b) {
                       EXPECT_EQ(b.BufferSize(), 512);
                       EXPECT_EQ(b.MaxNum(), 0);
                       EXPECT_EQ(b.AveNum(), 0);
                       EXPECT_EQ(b.MaxValueRateE(), 0);
                       EXPECT_EQ(b.MaxValueTime(), 0);
                       expectEmpty(b, 0, 512);
                   }},
        BufferCase{"FirstSampleAveragesOverEmptySamplesAsZeros",
                   [](GraphBuffer& b) { add(b, 10, 5, 10, 20); },
                   [](const GraphBuffer& b) {
                       const GraphFormat& s = at(b, 0);
                       EXPECT_EQ(s.RateE(), fx(10));
                       EXPECT_EQ(s.RateM(), fx(5));
                       // The window of 10 holds this sample and nine empty ones, which count as
                       // zeros: 10 / 10 = 1 and 5 / 10 = 0.5.
                       EXPECT_EQ(s.RateAveE(), fx(1));
                       EXPECT_EQ(s.RateAveM(), fx(0.5));
                       EXPECT_EQ(s.Time(), kNow);
                       EXPECT_EQ(b.MaxValueRateE(), 10);
                       EXPECT_EQ(b.MaxValueRateM(), 5);
                       EXPECT_EQ(b.MaxValueRateAveE(), 1);
                       EXPECT_EQ(b.MaxValueRateAveM(), 0);  // 0.5, halves to even
                       // Maxima are whole numbers, so the time 46000.75 rounds up to 46001
                       // although the sample keeps the fraction.
                       EXPECT_EQ(b.MaxValueTime(), 46001);
                       EXPECT_EQ(b.BufferSize(), 512);
                       EXPECT_EQ(b.AveNum(), 10);
                       EXPECT_EQ(b.MaxNum(), 20);
                   }},
        BufferCase{"OnlyMarkerInWindowLeavesAverageZero",
                   [](GraphBuffer& b) { add(b, 10, -1, 1, 20); },
                   [](const GraphBuffer& b) {
                       // With a window of 1 the money marker -1 is the only entry, which leaves
                       // nothing to divide by; the average must come out as 0. Experience has its
                       // own count and still gives 10 / 1.
                       EXPECT_EQ(at(b, 0).RateAveE(), fx(10));
                       EXPECT_EQ(at(b, 0).RateAveM(), fx(0));
                       EXPECT_EQ(at(b, 0).RateM(), fx(-1));
                   }},
        BufferCase{"MarkerLowersTheCountButNotTheMaximum",
                   [](GraphBuffer& b) { add(b, 10, -1, 10, 20); },
                   [](const GraphBuffer& b) {
                       // Leaving out the marker leaves nine empty samples, and 0 / 9 is 0. Were -1
                       // summed as a value, the average would be -0.1.
                       EXPECT_EQ(at(b, 0).RateAveM(), fx(0));
                       EXPECT_EQ(b.MaxValueRateM(), 0);
                   }},
        BufferCase{"MarkerExcludedFromAverageOfRealValues",
                   [](GraphBuffer& b) {
                       add(b, 0, 3, 3);
                       add(b, 0, -1, 3);
                       add(b, 0, 6, 3);
                   },
                   // (3 + 6) / 2, not / 3
                   [](const GraphBuffer& b) { EXPECT_EQ(at(b, 0).RateAveM(), fx(4.5)); }},
        BufferCase{"AverageWindowFullOfValuesHoldsExactlyAveNum",
                   [](GraphBuffer& b) {
                       // Three samples for a window of two: the average must take positions 0 and
                       // 1 and stop there, (10 + 10) / 2.
                       for (int i = 0; i < 3; ++i) {
                           add(b, 10, 4, 2);
                       }
                   },
                   // An older sample past the window would make (10 + 10 + 10) / 2.
                   [](const GraphBuffer& b) {
                       EXPECT_EQ(at(b, 0).RateAveE(), fx(10));
                       EXPECT_EQ(at(b, 0).RateAveM(), fx(4));
                   }},
        BufferCase{"MaximumAtTheOldestShownSampleCounts",
                   [](GraphBuffer& b) {
                       // After 19 more samples this one stands at position 19, the last of the 20
                       // that the maxima cover. A loop ending one position early would report 5
                       // and 7.
                       add(b, 50, 70, 10, 20);
                       for (int i = 0; i < 19; ++i) {
                           add(b, 5, 7, 10, 20);
                       }
                   },
                   [](const GraphBuffer& b) {
                       EXPECT_EQ(b.MaxValueRateE(), 50);
                       EXPECT_EQ(b.MaxValueRateM(), 70);
                   }},
        BufferCase{"HighRatesCappedNegativeKept",
                   [](GraphBuffer& b) { b.AddGraphData(fx(5000000), fx(-250), 10, 20); },
                   [](const GraphBuffer& b) {
                       // Only the upper side is limited: 5000000 becomes 2147483 while -250 is
                       // stored unchanged. The money maximum still reads 0, as a negative rate
                       // does not pull it below zero.
                       EXPECT_EQ(at(b, 0).RateE(), fx(2147483));
                       EXPECT_EQ(at(b, 0).RateM(), fx(-250));
                       EXPECT_EQ(b.MaxValueRateE(), 2147483);
                       EXPECT_EQ(b.MaxValueRateM(), 0);
                   }},
        BufferCase{"AverageRoundedToFourDecimals",
                   [](GraphBuffer& b) {
                       // The sum is 4 over a window of 3, so 1.33333... must be stored as 1.3333.
                       add(b, 1, 0, 3);
                       add(b, 1, 0, 3);
                       add(b, 2, 0, 3);
                   },
                   [](const GraphBuffer& b) { EXPECT_EQ(at(b, 0).RateAveE(), fx(1.3333)); }},
        BufferCase{"MaximumTwoAndAHalfReadsTwo", [](GraphBuffer& b) { add(b, 2.5, 3.5); },
                   [](const GraphBuffer& b) {
                       // Halves go to the even neighbour: 2.5 reads 2 and 3.5 reads 4. Rounding
                       // halves up would give 3 for the first, so both values are needed to tell
                       // the rules apart.
                       EXPECT_EQ(b.MaxValueRateE(), 2);
                       EXPECT_EQ(b.MaxValueRateM(), 4);
                   }},
        BufferCase{"MaximaCoverOnlyTheNewestMaxNum",
                   [](GraphBuffer& b) {
                       // Ends at position 2 once 7 and 8 are added. The last call covers two
                       // samples, positions 0 and 1, so 50 no longer counts.
                       add(b, 50, 0);
                       add(b, 7, 0, 10, 2);
                       add(b, 8, 0, 10, 2);
                   },
                   [](const GraphBuffer& b) {
                       EXPECT_EQ(b.MaxValueRateE(), 8);
                       EXPECT_EQ(b.MaxNum(), 2);
                   }},
        BufferCase{"OldestDropsOutAfterFullLength", [](GraphBuffer& b) { addNumbered(b, 513); },
                   [](const GraphBuffer& b) {
                       // The 513th sample pushes out number 1, so number 2 is now the oldest, at
                       // position 511.
                       EXPECT_EQ(at(b, 511).RateE(), fx(2));
                       EXPECT_EQ(at(b, 0).RateE(), fx(513));
                       // Valid positions run from 0 to 511; one past either end returns an error
                       // instead of wrapping round to another sample.
                       EXPECT_EQ(b.Value(512).error(), kSubscriptOutOfRange);
                       EXPECT_EQ(b.Value(-1).error(), kSubscriptOutOfRange);
                   }},
        BufferCase{"FullLengthKeepsFirstAtOldest", [](GraphBuffer& b) { addNumbered(b, 512); },
                   [](const GraphBuffer& b) { EXPECT_EQ(at(b, 511).RateE(), fx(1)); }},
        BufferCase{"ShiftTowardsNewer",
                   [](GraphBuffer& b) {
                       addNumbered(b, 4);  // positions 0-3: 4, 3, 2, 1
                       b.DataShift(3, GraphBuffer::kTowardsNewer);
                   },
                   [](const GraphBuffer& b) {
                       // The sample 1 moves from position 3 to 0. The samples 4, 3 and 2 are
                       // pushed off the newest end and do not reappear at the other one.
                       EXPECT_EQ(at(b, 0).RateE(), fx(1));
                       expectEmpty(b, 1, 512);
                       EXPECT_EQ(b.BufferSize(), 512);
                   }},
        BufferCase{"ShiftNewerPutsEmptiesAtOldestEnd",
                   [](GraphBuffer& b) {
                       addNumbered(b, 512);
                       b.DataShift(3, GraphBuffer::kTowardsNewer);
                   },
                   [](const GraphBuffer& b) {
                       // Samples 512, 511 and 510 are lost, so 509 becomes the newest. Sample 1
                       // moves from position 511 to 508, and the three positions behind it are
                       // empty.
                       EXPECT_EQ(at(b, 0).RateE(), fx(509));
                       EXPECT_EQ(at(b, 508).RateE(), fx(1));
                       expectEmpty(b, 509, 512);
                   }},
        BufferCase{"ShiftTowardsOlderLosesOldest",
                   [](GraphBuffer& b) {
                       addNumbered(b, 512);
                       b.DataShift(2, GraphBuffer::kTowardsOlder);
                   },
                   [](const GraphBuffer& b) {
                       // Two empty samples enter at the newest end and 512 moves to position 2.
                       // Samples 1 and 2 fall off, which leaves 3 as the oldest.
                       expectEmpty(b, 0, 2);
                       EXPECT_EQ(at(b, 2).RateE(), fx(512));
                       EXPECT_EQ(at(b, 511).RateE(), fx(3));
                   }},
        BufferCase{"ShiftNegativeOrUnknownDirectionDoesNothing",
                   [](GraphBuffer& b) {
                       addNumbered(b, 4);
                       // The first call has a valid direction with a negative count, the second a
                       // valid count with a direction that is neither constant. Neither may move
                       // anything.
                       b.DataShift(-1, GraphBuffer::kTowardsOlder);
                       b.DataShift(1, 2);
                   },
                   [](const GraphBuffer& b) {
                       EXPECT_EQ(at(b, 0).RateE(), fx(4));
                       EXPECT_EQ(at(b, 3).RateE(), fx(1));
                   }},
        BufferCase{"ShiftBeyondLengthEmptiesAll",
                   [](GraphBuffer& b) {
                       addNumbered(b, 4);
                       // The count is far above the 512 positions, so the result must be an
                       // all-empty buffer of the same length, with no sample wrapping round.
                       b.DataShift(100000, GraphBuffer::kTowardsOlder);
                   },
                   [](const GraphBuffer& b) { expectEmpty(b, 0, 512); }},
        BufferCase{"SizeAboveLimitTakenAsLimit",
                   [](GraphBuffer& b) { EXPECT_TRUE(b.BufferSize(70000).ok()); },
                   [](const GraphBuffer& b) {
                       // A request above the limit succeeds with 65535 rather than failing. The
                       // last five positions are read to show that the whole length is usable.
                       EXPECT_EQ(b.BufferSize(), 65535);
                       expectEmpty(b, 65530, 65535);
                   }},
        BufferCase{"SmallerSizeKeepsNewest",
                   [](GraphBuffer& b) {
                       addNumbered(b, 200);
                       EXPECT_TRUE(b.BufferSize(100).ok());
                   },
                   [](const GraphBuffer& b) {
                       // Position 0 still holds sample 200 and position 99 holds 200 - 99 = 101;
                       // the older hundred are gone.
                       EXPECT_EQ(b.BufferSize(), 100);
                       EXPECT_EQ(at(b, 0).RateE(), fx(200));
                       EXPECT_EQ(at(b, 99).RateE(), fx(101));
                   }},
        BufferCase{"ZeroOrNegativeSizeFailsWithError9",
                   [](GraphBuffer& b) {
                       add(b, 3, 0);
                       // A refused size must leave the length and the samples as they were, which
                       // the check confirms with 512 and the stored 3.
                       EXPECT_EQ(b.BufferSize(0).error(), kSubscriptOutOfRange);
                       EXPECT_EQ(b.BufferSize(-5).error(), kSubscriptOutOfRange);
                   },
                   [](const GraphBuffer& b) {
                       EXPECT_EQ(b.BufferSize(), 512);
                       EXPECT_EQ(at(b, 0).RateE(), fx(3));
                   }},
        BufferCase{"CountsAboveLengthCutToLength",
                   [](GraphBuffer& b) {
                       // A failed ASSERT leaves only this lambda, and the check below still runs.
                       ASSERT_TRUE(b.BufferSize(5).ok());
                       add(b, 5, 0, 10, 30);
                   },
                   [](const GraphBuffer& b) {
                       // Both counts are cut to the five samples that exist, so the average is 5 /
                       // 5 = 1, not 5 / 10.
                       EXPECT_EQ(b.AveNum(), 5);
                       EXPECT_EQ(b.MaxNum(), 5);
                       EXPECT_EQ(at(b, 0).RateAveE(), fx(1));
                   }},
        BufferCase{"GivenTimeIsKeptAndLatestIsTheMaximum",
                   [](GraphBuffer& b) {
                       b.AddGraphData(fx(1), fx(1), 10, 20, 40000.4);
                       b.AddGraphData(fx(1), fx(1), 10, 20, 39000.6);
                   },
                   [](const GraphBuffer& b) {
                       // The newest sample keeps its own earlier time, while the maximum goes by
                       // value and not by order of adding: 40000.4 is the larger and reads 40000.
                       EXPECT_EQ(at(b, 0).Time(), 39000.6);
                       EXPECT_EQ(b.MaxValueTime(), 40000);
                   }}),
    caseName);

TEST(GraphTime, DayCountCountsFromTheZeroDate) {
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2 and 18:00 adds 0.75. The fractions
    // used here are exact in binary, so plain equality works.
    EXPECT_EQ(dayCount({1899, 12, 30, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(dayCount({1900, 1, 1, 18, 0, 0, 0}), 2.75);
    EXPECT_EQ(dayCount({2026, 12, 22, 12, 0, 0, 0}), 46378.5);
}

}  // namespace
}  // namespace mv
