#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "chess/move_rules.h"
#include "uci/uci_limits.h"

// The engine's choice of a move for state.sideToMove, on the computer player's search.
// Skill 1..5 are the game's levels, played as the game plays them (the same search and the
// same random draws). The timed skill deepens the strongest level's search one ply at a time
// while the time the limits allow lasts.
constexpr int16_t timedSkill = 6;

// One completed depth, for an "info" line. score is in hundredths of a pawn from the side to
// move's point of view; mateIn is not 0 when the search sees a side left without a move in
// that many moves (positive: the side to move wins).
struct ThinkReport {
    int16_t depth = 0;
    int32_t score = 0;
    int16_t mateIn = 0;
    int64_t nodes = 0;
    int64_t timeMs = 0;
    std::string pv;
};

// Returns the move ("e2e4", "e7e8q"), or "0000" when the side to move has none. It is always
// one the rules accept and ordinary chess allows. stop may be set by another thread at any
// moment: the best move of the deepest completed search is returned (a legal one even when no
// search completed). report is called once per completed depth, from the calling thread.
std::string think(const RulesState& state, int16_t skill, const GoLimits& limits, std::atomic<bool>& stop,
                  const std::function<void(const ThinkReport&)>& report);
