#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a "go" command asks for. Times in milliseconds; -1 where the command gave nothing.
struct GoLimits {
    int64_t wtime = -1, btime = -1, winc = 0, binc = 0;
    int64_t movestogo = 0;
    int64_t movetime = -1;
    int64_t nodes = -1;
    int16_t depth = -1;  // plies, root move included
    bool infinite = false;
    bool ponder = false;
};

// Reads the words after "go". Unknown words and numbers out of range are skipped (false
// returned, with the first reason in error), so a GUI's extension never stops the search.
bool readGoLimits(const std::vector<std::string>& words, GoLimits& limits, std::string& error);

// The time a move may take for side to move (1 White, 2 Black): movetime as given, else a
// share of the clock with most of the increment, always well inside what is left. -1: no limit.
int64_t moveBudgetMs(const GoLimits& limits, int16_t side);

// For the game's levels, whose depth is fixed: only a guard against losing on time, half of
// what the clock leaves (movetime is not theirs to follow). -1: no clock.
int64_t levelGuardMs(const GoLimits& limits, int16_t side);
