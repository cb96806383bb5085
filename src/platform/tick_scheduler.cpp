/*
 * Works out due ticks from times the caller passes in, so the same clock must serve both starting
 * and running.
 */
#include "platform/tick_scheduler.h"

#include <chrono>

void startTicks(TickScheduler& scheduler, uint32_t periodMs, uint64_t nowMs) {
    // A period of 0 would never move the due time forward.
    scheduler.periodMs = periodMs == 0 ? 1 : periodMs;
    scheduler.nextDueMs = nowMs + scheduler.periodMs;
    scheduler.running = true;
}

void stopTicks(TickScheduler& scheduler) { scheduler.running = false; }

int runDueTicks(TickScheduler& scheduler, uint64_t nowMs, void (*tick)()) {
    int ran = 0;
    // Checked again after each tick, so a tick may stop the scheduler.
    while (scheduler.running && scheduler.nextDueMs <= nowMs) {
        if (ran == maxTicksPerPass) {
            // Counting afresh from now drops the backlog: at 4 ms, a one-second stall runs 50
            // ticks, not 250.
            scheduler.nextDueMs = nowMs + scheduler.periodMs;
            break;
        }
        tick();
        ++ran;
        scheduler.nextDueMs += scheduler.periodMs;
    }
    return ran;
}

uint64_t schedulerClockMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
