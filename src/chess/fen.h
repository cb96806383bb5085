#pragma once
#include <string>

#include "chess/move_rules.h"

// Forsyth-Edwards Notation, the text form of a position other programs exchange ("[FEN ...]"
// in PGN). Our boards keep White in lower case; FEN keeps White in upper case.

// Reads fen into state: placement, side to move, castling rights, en passant square (as our
// skipped-square marker), full move number. The half-move clock is read and checked but not
// kept (nothing here counts it). False with a one-line reason in error for anything that is
// not a playable position: wrong field count, a rank that is not 8 squares, not exactly one
// king a side, a pawn on the first or last rank, an en passant square no double step can
// have left, the side not to move in check. Liberal where other programs are and the game
// stays the same: a move number of 0 is read as 1, and a castling right the pieces cannot
// have is dropped, named in mended (empty when nothing was).
bool readFen(const std::string& fen, RulesState& state, std::string& error, std::string* mended = nullptr);

// The standard starting position with both sides' castling rights, as a new game has it.
RulesState standardStartState();

// The FEN of state (half-move clock written as 0, since it is not counted): the move number is
// the number of the next move, so a game started from it numbers its moves on.
std::string fenOf(const RulesState& state);
