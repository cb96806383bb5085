/*
 * Checks that a timer measures time, freezes while paused and enters itself in a list of live
 * timers, using a fake clock moved by hand. The parameterised tests run at several counter rates,
 * where rate 0 selects the millisecond clock. The clock source is global: it has to be installed
 * before a timer is created and is put back to the system's afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "models/timer.h"
#include "unit/timer_fake_clock.h"

namespace {

class TimerTest : public ::testing::TestWithParam<uint64_t> {
protected:
    void SetUp() override { FakeTimerClock::install(GetParam()); }
    void TearDown() override { useSystemTimerClock(); }
};

TEST_P(TimerTest, MeasuresSinceReset) {
    std::unique_ptr<PrecisionTimer> timer(createTimer());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->usesPerformanceCounter, GetParam() != 0);
    FakeTimerClock::advanceMs(40);
    // advanceMs drops fractions of a counter tick: 40 ms at 3579545 Hz is 143181.8 ticks, counted
    // as 143181, or 39.9998 ms. The tolerance leaves room for that.
    EXPECT_NEAR(timer->elapsedMs(), 40.0, 1e-3);
    timer->reset();
    FakeTimerClock::advanceMs(5);
    EXPECT_NEAR(timer->elapsedMs(), 5.0, 1e-3);
}

TEST_P(TimerTest, NestedPauseFreezesUntilTheOutermostResume) {
    std::unique_ptr<PrecisionTimer> timer(createTimer());
    FakeTimerClock::advanceMs(10);
    const double before = timer->elapsedMs();
    timer->pause();
    FakeTimerClock::advanceMs(7);
    EXPECT_EQ(timer->elapsedMs(), before);  // exactly what the outermost pause captured
    timer->pause();
    FakeTimerClock::advanceMs(7);
    EXPECT_NEAR(timer->elapsedMs(), 10.0, 1e-3);
    // Two pauses need two resumes. This one only brings the depth from 2 to 1, so the timer stays
    // frozen.
    timer->resume();
    FakeTimerClock::advanceMs(7);
    EXPECT_NEAR(timer->elapsedMs(), 10.0, 1e-3);  // still frozen
    EXPECT_NEAR(timer->elapsedMs(), 10.0, 1e-3);
    timer->resume();
    EXPECT_NEAR(timer->elapsedMs(), 10.0, 1e-3);  // continues from the frozen value, no jump
    // The 21 ms that passed during the pause are left out, and counting goes on from 10 to 13.
    FakeTimerClock::advanceMs(3);
    EXPECT_NEAR(timer->elapsedMs(), 13.0, 1e-3);
}

TEST_P(TimerTest, ResetWhilePausedKeepsTheFrozenValue) {
    std::unique_ptr<PrecisionTimer> timer(createTimer());
    FakeTimerClock::advanceMs(20);
    timer->pause();
    FakeTimerClock::advanceMs(5);
    // A reset during a pause does not clear the frozen 20 ms. Neither 5 ms step around it counts,
    // so 1 ms after the resume the timer reads 21.
    timer->reset();
    EXPECT_NEAR(timer->elapsedMs(), 20.0, 1e-3);
    FakeTimerClock::advanceMs(5);
    timer->resume();
    FakeTimerClock::advanceMs(1);
    EXPECT_NEAR(timer->elapsedMs(), 21.0, 1e-3);
}

TEST_P(TimerTest, UnbalancedResumeIsIgnored) {
    std::unique_ptr<PrecisionTimer> timer(createTimer());
    timer->resume();
    // If the depth fell to -1 here, the next pause would only bring it back to 0 and would not
    // freeze the timer.
    EXPECT_EQ(timer->pauseDepth, 0);
    FakeTimerClock::advanceMs(4);
    EXPECT_NEAR(timer->elapsedMs(), 4.0, 1e-3);
    timer->pause();  // a single pause still freezes
    FakeTimerClock::advanceMs(4);
    EXPECT_NEAR(timer->elapsedMs(), 4.0, 1e-3);
    timer->resume();
    FakeTimerClock::advanceMs(4);
    EXPECT_NEAR(timer->elapsedMs(), 8.0, 1e-3);
}

// The rates cover the millisecond clock, a counter with one tick per millisecond, and one whose
// ticks do not divide evenly into milliseconds.
INSTANTIATE_TEST_SUITE_P(ClockAndCounter, TimerTest, ::testing::Values(0u, 1000u, 3579545u),
                         [](const ::testing::TestParamInfo<uint64_t>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so they are built without spaces or punctuation.
                             return param.param == 0 ? std::string("ClockMode")
                                                    : "Counter" + std::to_string(param.param) + "Hz";
                         });

TEST(TimerClockMode, SurvivesOneWrapOfTheMillisecondClock) {
    FakeTimerClock::install(0);
    FakeTimerClock::milliseconds = 0xFFFFFFFEu;
    std::unique_ptr<PrecisionTimer> timer(createTimer());
    // Unsigned 32-bit subtraction carries across the wrap: 3 - 0xFFFFFFFE is 5.
    FakeTimerClock::milliseconds = 3;
    EXPECT_NEAR(timer->elapsedMs(), 5.0, 1e-3);

    // A resume just after the wrap puts the start back before it.
    timer->pause();
    // These 97 ms pass while paused and do not count, so the total is 5 + 2 = 7.
    FakeTimerClock::milliseconds = 100;
    timer->resume();
    FakeTimerClock::milliseconds = 102;
    EXPECT_NEAR(timer->elapsedMs(), 7.0, 1e-3);
    // This test does not use the fixture, so no TearDown restores the system clock for it.
    useSystemTimerClock();
}

TEST(TimerRegistry, ListsLiveTimersNewestFirst) {
    // Timers from elsewhere may already be listed, so the test compares with this starting point
    // and not with an empty list.
    TimerNode* before = timerRegistry;
    std::unique_ptr<PrecisionTimer> a(createTimer());
    std::unique_ptr<PrecisionTimer> b(createTimer());
    ASSERT_NE(timerRegistry, nullptr);
    EXPECT_EQ(timerRegistry->timer, b.get());
    ASSERT_NE(timerRegistry->next, nullptr);
    EXPECT_EQ(timerRegistry->next->timer, a.get());
    EXPECT_EQ(timerRegistry->next->next, before);
    // This is the unique_ptr's reset, which destroys the timer, not the timer's own reset, which
    // restarts it.
    a.reset();  // removing from the middle keeps the rest linked
    EXPECT_EQ(timerRegistry->timer, b.get());
    EXPECT_EQ(timerRegistry->next, before);
    b.reset();
    EXPECT_EQ(timerRegistry, before);
}

}  // namespace
