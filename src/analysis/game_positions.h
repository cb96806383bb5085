#pragma once
#include <string>
#include <vector>

#include "chess/move_rules.h"
#include "pgn/pgn_reader.h"

// The positions of a game read from PGN: its start, then the position after each move that
// stands (a move the rules refuse ends the list, as it ends the replay).
std::vector<RulesState> positionsOfGame(const PgnGame& game);

// from -> to (promoting to promotion, 1..4, a queen when 0) played on state: the move as the
// record writes it, check and mate marks included ("Nf3", "exd8Q+", "O-O"); "" when the rules
// refuse it.
std::string moveTextOn(const RulesState& state, int from, int to, int16_t promotion);
