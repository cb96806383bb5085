#pragma once
#include <cstdint>

// Millisecond clock of the multimedia-timer kind: counts from an arbitrary start and
// wraps around at 2^32, so callers subtract with unsigned arithmetic.
uint32_t millisecondClock();

// The millisecond clock the game tick reads; tests point it at a clock they advance by hand.
extern uint32_t (*tickClockMs)();

// High-resolution steady counter and its ticks per second.
uint64_t steadyCounterNow();
uint64_t steadyCounterFrequency();

void sleepMilliseconds(uint32_t ms);
