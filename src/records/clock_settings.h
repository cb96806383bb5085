#pragma once
#include <cstdint>

// A time control: the time each side starts with and the time added to the mover's clock when
// a move is completed. A base of 0 is a game without clocks.
struct TimeControl {
    int32_t baseMs;
    int32_t incrementMs;
    bool operator==(const TimeControl&) const = default;
};

// The controls the new-game card steps through, in order; 30+0 is the default.
constexpr TimeControl offeredTimeControls[] = {
    {0, 0},          {60000, 0},   {180000, 0},   {180000, 2000},  {300000, 0},    {300000, 3000},
    {600000, 0},     {600000, 5000}, {900000, 10000}, {1800000, 0}, {3600000, 0}, {5400000, 30000},
};
constexpr int offeredTimeControlCount = static_cast<int>(sizeof offeredTimeControls / sizeof offeredTimeControls[0]);
constexpr TimeControl defaultTimeControl{1800000, 0};

// The clocks' rules: chosen on the new-game card and kept from game to game. The control of
// the game in play is the one it was started (or continued) with.
struct ClockSettings {
    TimeControl control{1800000, 0};
    int16_t flagFalls = 0;    // 1: a human whose clock reaches zero loses; 0: clocks run on below zero
    int16_t lostOnTime = 0;   // the game in play ended by a flag fall
};

extern ClockSettings clockSettings;

inline bool clocksInUse(const ClockSettings& c) { return c.control.baseMs > 0; }
