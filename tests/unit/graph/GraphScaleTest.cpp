/*
 * Checks the lookup that turns the largest rate on show into the full scale of an axis: the first
 * table value strictly above it. One test picks edge values for both axes together, the other
 * walks through each whole table. The axes end differently: from 1000 on experience yields 0,
 * while from 95000 on money stays at 100000.
 */
#include <gtest/gtest.h>

#include "graph/GraphScale.h"
#include "support/FixedValue.h"

namespace mv {
namespace {

using test::fx;

struct ScaleCase {
    double maximum;
    double experience;
    double money;
};

// A maximum equal to a table value moves on to the next one, so 400 gives 500 and 600, while 395
// still gives 400 for both. Negative maxima take the first step.
TEST(GraphScale, FirstTableValueAboveTheMaximum) {
    const ScaleCase cases[] = {
        {-5, 1, 10},         {0, 1, 10},           {0.9999, 1, 10},    {1, 2, 10},
        {9.9999, 10, 10},    {10, 20, 20},         {10.5, 20, 20},     {395, 400, 400},
        {400, 500, 600},     {999.99, 1000, 1000}, {1000, 0, 2000},    {2500, 0, 3000},
        {10000, 0, 15000},   {94999, 0, 95000},    {95000, 0, 100000}, {99999.5, 0, 100000},
        {100000, 0, 100000}, {250000, 0, 100000},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(GraphScaleE(fx(c.maximum)), fx(c.experience)) << c.maximum;
        EXPECT_EQ(GraphScaleM(fx(c.maximum)), fx(c.money)) << c.maximum;
    }
}

TEST(GraphScale, EveryStepOfTheTables) {
    // Walking the maximum through each table visits every full scale once, in order.
    const double experience[] = {1,   2,   4,   6,   8,   10,  20,  30,  40,  50,  60,  70,  80,
                                 90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210,
                                 220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340,
                                 350, 360, 370, 380, 390, 400, 500, 600, 700, 800, 900, 1000};
    double below = -1;
    for (double full : experience) {
        EXPECT_EQ(GraphScaleE(fx(below)), fx(full)) << below;
        // One ten-thousandth below a step must still give that step, which together with the check
        // above pins both ends of its range.
        EXPECT_EQ(GraphScaleE(fx(full - 0.0001)), fx(full)) << full;
        below = full;
    }
    const double money[] = {10,    20,    40,    60,    80,    100,   200,   400,   600,   800,
                            1000,  2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,  10000,
                            15000, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 55000, 60000,
                            65000, 70000, 75000, 80000, 85000, 90000, 95000};
    // Starts again below the first step, since the experience walk has left this at 1000.
    below = -1;
    for (double full : money) {
        EXPECT_EQ(GraphScaleM(fx(below)), fx(full)) << below;
        EXPECT_EQ(GraphScaleM(fx(full - 0.0001)), fx(full)) << full;
        below = full;
    }
}

}  // namespace
}  // namespace mv
