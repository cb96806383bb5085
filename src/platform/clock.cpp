/*
 * Exposes the standard steady clock as milliseconds and as raw ticks with their frequency, plus a
 * sleep.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

uint32_t millisecondClock() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits, which makes the count wrap after about 49.7 days.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t (*tickClockMs)() = millisecondClock;

uint64_t steadyCounterNow() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

uint64_t steadyCounterFrequency() {
    using period = std::chrono::steady_clock::period;
    return static_cast<uint64_t>(period::den / period::num);
}

void sleepMilliseconds(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
