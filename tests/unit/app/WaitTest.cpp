#include "app/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fake/VirtualClock.h"

namespace mv {
namespace {

std::uint64_t elapsedOfWait(VirtualClock& clock, long long ms) {
    std::uint64_t before = clock.now();
    WaitMs(clock, ms);
    return clock.now() - before;
}

TEST(WaitMs, LastsUntilMoreThanTheTimeHasPassed) {
    struct Case {
        long long ms;
        std::uint64_t elapsed;
    } cases[] = {{0, 2}, {-5, 2}, {1, 2}, {1500, 1501}, {5000, 5001}};
    for (const Case& c : cases) {
        VirtualClock clock(1000);
        EXPECT_EQ(elapsedOfWait(clock, c.ms), c.elapsed) << c.ms;
    }
}

TEST(WaitMs, AcrossTheCounterWrap) {
    // The wrap rule counts the time before the wrap up to 2^32 - 1, so a wait that crosses it
    // lasts one millisecond more than one that does not.
    for (std::uint32_t startTick : {4294967295u, 4294967000u, 4294966296u}) {
        VirtualClock clock(startTick);
        EXPECT_EQ(elapsedOfWait(clock, 1000), 1002u) << startTick;
        EXPECT_LT(clock.counterMs(), startTick);  // it did wrap
    }
    VirtualClock clock(4294966000u);  // ends just before the wrap
    EXPECT_EQ(elapsedOfWait(clock, 1000), 1001u);
}

TEST(WaitMs, TimersAndScriptedEventsRunInsideTheWaitInTimeOrder) {
    VirtualClock clock;
    std::vector<std::string> seen;
    auto timer = clock.createTimer([&] { seen.push_back("tick@" + std::to_string(clock.now())); });
    timer->setInterval(300);
    timer->setEnabled(true);
    clock.at(450, [&] { seen.push_back("game@" + std::to_string(clock.now())); });
    clock.at(300, [&] { seen.push_back("first@300"); });

    WaitMs(clock, 1000);

    EXPECT_EQ(seen, (std::vector<std::string>{"first@300", "tick@300", "game@450", "tick@600",
                                              "tick@900"}));
    EXPECT_EQ(TickMs(clock), 1001.0);
}

TEST(WaitMs, ATickThatWaitsIsNotReenteredButOtherTimersRun) {
    VirtualClock clock;
    std::vector<std::uint64_t> slowStarts;
    int depth = 0;
    int maxDepth = 0;
    int fastTicks = 0;
    auto fast = clock.createTimer([&] { ++fastTicks; });
    auto slow = clock.createTimer([&] {
        slowStarts.push_back(clock.now());
        maxDepth = std::max(maxDepth, ++depth);
        WaitMs(clock, 1000);
        --depth;
    });
    slow->setInterval(100);
    fast->setInterval(250);
    slow->setEnabled(true);
    fast->setEnabled(true);

    clock.advance(1150);

    // The slow tick is overdue when its wait ends, so it runs again at once, as a real
    // overdue timer does; the fast one ticks inside both waits.
    EXPECT_EQ(slowStarts, (std::vector<std::uint64_t>{100, 1101}));
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(clock.now(), 2102u);
    EXPECT_EQ(fastTicks, 8);

    slow->setEnabled(false);
    fast.reset();  // a destroyed timer is gone from the clock
    clock.advance(5000);
    EXPECT_EQ(slowStarts.size(), 2u);
}

TEST(VirtualClock, ATimerMayOutliveItsClock) {
    std::unique_ptr<Timer> survivor;
    {
        VirtualClock clock;
        survivor = clock.createTimer([] {});
        survivor->setInterval(10);
        survivor->setEnabled(true);
    }
    EXPECT_FALSE(survivor->enabled());
    survivor->setEnabled(true);
    survivor.reset();
}

TEST(VirtualClock, LocalTimeFollowsVirtualTimeAcrossMidnight) {
    VirtualClock clock(0, {2007, 12, 31, 23, 59, 59, 500});
    clock.advance(1700);
    LocalTime t = clock.localTime();
    EXPECT_EQ(t.year, 2008);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 1);
    EXPECT_EQ(t.millisecond, 200);
}

}  // namespace
}  // namespace mv
