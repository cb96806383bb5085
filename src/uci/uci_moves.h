#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chess/move.h"
#include "chess/move_rules.h"

// Moves in the engine protocol's long algebraic form ("e2e4", "e7e8q", castling as the king's
// two-square step) on the rules' own state.

using UciMove = Move;

// Every move the game's rules accept for state.sideToMove, origin then destination order; a
// pawn reaching the last row appears once (promotion 0, played as a queen by the search).
std::vector<UciMove> acceptedMoves(const RulesState& state);

// The rules accept one thing ordinary chess does not: castling across a square that only an
// enemy pawn's capture diagonal covers. Such a move is never sent to another program.
bool castlesPastPawnGuard(const RulesState& state, int from, int to);

// The piece on board's square from is a pawn that reaches the last row on to.
bool promotes(const Position& board, int from, int to);

// "e2e4" and its like, checked only for form (moveFromText).
bool parseUciMove(const std::string& text, UciMove& move);
// The text of from -> to on state.board; a pawn reaching the last row promotes to promotion
// (a queen when 0).
std::string uciMoveText(const Position& board, int from, int to, int16_t promotion = 0);

// Plays move on state when the rules accept it; false, and state untouched, when they do not.
bool playUciMove(RulesState& state, const UciMove& move);
