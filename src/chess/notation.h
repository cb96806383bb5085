#pragma once
#include <cstdint>

#include "chess/position.h"

// Which part of the origin tells the move apart from rival pieces of the same kind that also
// reach `to` (pseudo-legally, so pinned rivals count): 0 none, 1 file, 2 rank, 3 both.
int16_t disambiguationOf(int16_t side, const Position& position, int from, int to);

// The text of one move as the record and the move list show it (39 letters at most).
using MoveText = char[40];

// Writes into text the piece letter, disambiguation, capture mark and destination of
// from -> to, judged on the position before the piece moves.
void writeMoveNotation(int16_t side, const Position& position, int from, int to, MoveText& text);

// Appends to text, never past its end.
void appendMoveText(MoveText& text, const char* more);
