#pragma once
#include <cstdint>

// Animation clock of a model: milliseconds since the last reset, with nested pause.
class Timer {
public:
    Timer();
    virtual ~Timer();
    virtual void reset() = 0;
    virtual double elapsedMs() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

// Every live Timer, newest first.
struct TimerNode {
    Timer* timer;
    TimerNode* next;
};
extern TimerNode* timerRegistry;

// The clocks a PrecisionTimer reads. A counter frequency of 0 means "no counter": the
// timer then runs on the millisecond clock. Tests replace these to drive time by hand.
struct TimerClockSource {
    uint64_t (*counterFrequency)();
    uint64_t (*counterNow)();
    uint32_t (*millisecondNow)();
};
extern TimerClockSource timerClockSource;
void useSystemTimerClock();

class PrecisionTimer : public Timer {
public:
    PrecisionTimer();
    void reset() override;
    double elapsedMs() override;
    void pause() override;
    void resume() override;

    int64_t frequency = 0;
    float msPerTick = 0.0f;
    uint32_t startMs = 0;
    int64_t startCount = 0;
    bool usesPerformanceCounter = false;
    int32_t pauseDepth = 0;
    double pausedElapsedMs = 0.0;
};

// A new timer, or null when it cannot be allocated.
PrecisionTimer* createTimer();
