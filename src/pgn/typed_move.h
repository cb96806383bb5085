#pragma once
#include <string>
#include <string_view>

#include "chess/move.h"
#include "chess/move_rules.h"

// A move as a player types it: SAN as players write it (e4, exd5, Nbd7, R1a3, O-O, 0-0-0, e8=Q,
// e8Q, with or without + # ! ?) or coordinates (e2e4, e7e8q), in either letter case where that
// is unambiguous: a capital B is a bishop, a lower-case b the b-file. True with the move of
// state.sideToMove (its promotion piece named); false with what to tell the player, e.g.
// "Nf6 is not a legal move", "Nd7 is ambiguous: the knight on b8 or on f6".
bool readTypedMove(const RulesState& state, std::string_view typed, Move& move, std::string& message);
