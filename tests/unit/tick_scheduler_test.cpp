#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/tick_scheduler.h"

namespace {
int ticks = 0;
void countTick() { ++ticks; }
}  // namespace

TEST(TickScheduler, RunsEveryDuePeriodAndDropsTheBacklogAfterAStall) {
    TickScheduler scheduler;
    ticks = 0;
    startTicks(scheduler, 4, 1000);
    EXPECT_EQ(runDueTicks(scheduler, 1003, countTick), 0);
    EXPECT_EQ(runDueTicks(scheduler, 1004, countTick), 1);
    EXPECT_EQ(runDueTicks(scheduler, 1013, countTick), 2);  // 1008 and 1012
    // A stall of one second: 50 ticks now, the rest dropped, the schedule resumes from now.
    EXPECT_EQ(runDueTicks(scheduler, 2013, countTick), maxTicksPerPass);
    EXPECT_EQ(runDueTicks(scheduler, 2016, countTick), 0);
    EXPECT_EQ(runDueTicks(scheduler, 2017, countTick), 1);
    stopTicks(scheduler);
    EXPECT_EQ(runDueTicks(scheduler, 9000, countTick), 0);
    EXPECT_EQ(ticks, 54);
}

TEST(Random, FifteenBitLinearCongruentialSequence) {
    seedRandom(1);
    // The classic generator's first values for seed 1.
    EXPECT_EQ(nextRandom(), 41);
    EXPECT_EQ(nextRandom(), 18467);
    EXPECT_EQ(nextRandom(), 6334);
    seedRandom(1);
    EXPECT_EQ(randomChoice(20), (41 * 20) / 32768);
    for (int i = 0; i < 1000; ++i) {
        int x = randomChoice(7);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 7);
    }
}
