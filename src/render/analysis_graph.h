#pragma once
#include <cstdint>
#include <vector>

#include "chess/move_rules.h"

// The replay's analysis as the overlay shows it.

// Appends each marked move's "?!", "?" or "??" to its cell of the move list (six rows of
// "  12. Nf3" and Black's moves). mark: one per position, the entry of position i for the
// move that led to it; start: the game's first position, which numbers the moves.
void markMoveList(char white[6][75], char black[6][50], const std::vector<int8_t>& mark, const RulesState& start);

// The evaluation graph under the replay's buttons: Black's area dark above the curve, White's
// light below it, the zero line, the marked moves as dots and the move shown as a bar.
void drawEvaluationGraph();
