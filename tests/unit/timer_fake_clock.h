#pragma once
// A hand-driven clock for PrecisionTimer: counter mode when frequency is non-zero.
#include <cstdint>

#include "models/timer.h"

struct FakeTimerClock {
    static inline uint64_t frequency = 0;
    static inline uint64_t counter = 0;
    static inline uint32_t milliseconds = 0;

    static void install(uint64_t ticksPerSecond) {
        frequency = ticksPerSecond;
        counter = 0;
        milliseconds = 0;
        timerClockSource = {[] { return frequency; }, [] { return counter; }, [] { return milliseconds; }};
    }
    // Moves both clocks on by the same time.
    static void advanceMs(double ms) {
        milliseconds += static_cast<uint32_t>(ms);
        counter += static_cast<uint64_t>(ms * static_cast<double>(frequency) / 1000.0);
    }
};
