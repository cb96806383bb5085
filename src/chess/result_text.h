#pragma once

#include "chess/move_rules.h"

// How an ended game ended, in words: "White wins by checkmate", "Draw by stalemate",
// "Draw: only kings left", "Draw: repetition"; null while the game goes on. Read from the
// final position, as judgeGameEnd decided it, unless a flag fell (lostOnTime): then "White
// wins on time", or a draw when the side left with time had only its king.
const char* gameResultText(const RulesState& state, bool lostOnTime = false);
