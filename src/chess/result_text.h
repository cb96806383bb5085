#pragma once

#include "chess/move_rules.h"

// How an ended game ended, in words: "White wins by checkmate", "Draw by stalemate",
// "Draw: only kings left", "Draw: repetition"; null while the game goes on. Read from the
// final position, as judgeGameEnd decided it.
const char* gameResultText(const RulesState& state);
