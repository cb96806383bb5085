/*
 * Measures elapsed milliseconds from a high-resolution counter or, when that reports no frequency,
 * from a 32-bit millisecond clock. The constructor picks the clock once, and reset, elapsedMs and
 * resume follow that choice through usesPerformanceCounter. While pauseDepth is above zero the
 * elapsed time is a stored number. Base class construction and destruction keep timerRegistry in
 * step with the live timers.
 */
#include "models/timer.h"

#include <new>

#include "platform/clock.h"

TimerNode* timerRegistry = nullptr;

TimerClockSource timerClockSource = {steadyCounterFrequency, steadyCounterNow, millisecondClock};

void useSystemTimerClock() { timerClockSource = {steadyCounterFrequency, steadyCounterNow, millisecondClock}; }

Timer::Timer() { timerRegistry = new TimerNode{this, timerRegistry}; }

Timer::~Timer() {
    // link addresses the pointer that leads to a node, so unlinking the head and unlinking a
    // middle node are the same assignment.
    for (TimerNode** link = &timerRegistry; *link; link = &(*link)->next) {
        if ((*link)->timer == this) {
            TimerNode* node = *link;
            *link = node->next;
            delete node;
            return;
        }
    }
}

PrecisionTimer::PrecisionTimer() {
    uint64_t ticksPerSecond = timerClockSource.counterFrequency();
    if (ticksPerSecond != 0) {
        usesPerformanceCounter = true;
        frequency = static_cast<int64_t>(ticksPerSecond);
        startCount = static_cast<int64_t>(timerClockSource.counterNow());
        // A counter of 1000 ticks per second gives 1.0 ms per tick.
        msPerTick = static_cast<float>((1.0 / static_cast<double>(frequency)) * 1000.0);
    } else {
        usesPerformanceCounter = false;
        startMs = timerClockSource.millisecondNow();
    }
}

void PrecisionTimer::reset() {
    if (usesPerformanceCounter) {
        startCount = static_cast<int64_t>(timerClockSource.counterNow());
    } else {
        startMs = timerClockSource.millisecondNow();
    }
    pausedElapsedMs = elapsedMs();
}

double PrecisionTimer::elapsedMs() {
    if (pauseDepth > 0) return pausedElapsedMs;
    if (usesPerformanceCounter) {
        int64_t ticks = static_cast<int64_t>(timerClockSource.counterNow()) - startCount;
        return static_cast<double>(ticks) * static_cast<double>(msPerTick);
    }
    // Unsigned difference survives one wrap of the 32-bit clock.
    uint32_t ms = timerClockSource.millisecondNow() - startMs;
    return static_cast<double>(ms);
}

void PrecisionTimer::pause() {
    // Sample before raising pauseDepth: above zero, elapsedMs returns the stored value instead of
    // reading the clock.
    if (pauseDepth == 0) pausedElapsedMs = elapsedMs();
    ++pauseDepth;
}

void PrecisionTimer::resume() {
    // A resume without a pause would leave the timer frozen until an extra pause; ignore it.
    if (pauseDepth == 0) return;
    if (--pauseDepth != 0) return;
    if (usesPerformanceCounter) {
        // Move the start so the pause does not count: at 1 ms per tick, paused at 250 and resumed
        // at count 9000, the start becomes 8750.
        startCount = static_cast<int64_t>(timerClockSource.counterNow()) -
                     static_cast<int64_t>(pausedElapsedMs / static_cast<double>(msPerTick));
    } else {
        startMs = timerClockSource.millisecondNow() - static_cast<uint32_t>(static_cast<int64_t>(pausedElapsedMs));
    }
}

PrecisionTimer* createTimer() { return new (std::nothrow) PrecisionTimer(); }
