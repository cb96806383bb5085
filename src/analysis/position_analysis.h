#pragma once
#include <atomic>
#include <cstdint>

#include "analysis/evaluation.h"
#include "chess/move_rules.h"
#include "uci/uci_moves.h"

// One position analysed by the computer player's timed search, the strongest it has.
struct PositionAnalysis {
    Evaluation eval;     // None when stopped before a depth completed
    UciMove best;        // from -1 when the side to move has no move
    int16_t depth = 0;   // plies of the deepest completed search; 0 for a position the rules decide
};

// Searches state for movetimeMs; stop may end it early from another thread (then eval may be
// None). The search's own clock sets stop too when the time is up, so each call needs it
// cleared first. A position without a move is decided by the rules at once: mate, or 0 for
// stalemate.
PositionAnalysis analysePosition(const RulesState& state, int64_t movetimeMs, std::atomic<bool>& stop);
