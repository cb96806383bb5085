#pragma once
#include <cstdint>

// Runs a periodic callback on the main thread instead of a timer thread: the main loop
// asks, before each frame, for every period that has come due by the steady clock.
struct TickScheduler {
    bool running = false;
    uint32_t periodMs = 4;
    uint64_t nextDueMs = 0;  // on the scheduler's own millisecond scale
};

// After a stall at most this many due ticks run in one pass; the rest are dropped,
// as a periodic timer coalesces missed periods.
constexpr int maxTicksPerPass = 50;

void startTicks(TickScheduler& scheduler, uint32_t periodMs, uint64_t nowMs);
void stopTicks(TickScheduler& scheduler);
// Calls tick() once for every period due at nowMs; returns how many ran.
int runDueTicks(TickScheduler& scheduler, uint64_t nowMs, void (*tick)());
// Milliseconds on the steady clock, without wrap-around, for the scheduler.
uint64_t schedulerClockMs();
