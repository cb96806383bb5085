#pragma once
#include <cstdint>

#include "chess/move_rules.h"
#include "chess/position.h"

struct GameState;

// What applySearchMove changed: slot 0 origin, 1 en passant victim or castling rook origin,
// 2 destination, 3 castling rook destination; -1 / 255 for untouched slots.
struct MoveUndo {
    int16_t squares[4];
    uint8_t letters[4];
};

// The game record as the rules take it (move_rules.h), and the rules' result written back.
RulesState rulesStateOf(const GameState& game);
void storeRulesState(const RulesState& state, GameState& game);

// The reference make and unmake of the search, kept literal and simple: the search's own fast
// board (player/search_board.h) is checked against them by the differential tests. Applies
// from -> to to position in place (also when illegal) and fills undo. Rights are White's
// canCastle, kingside, queenside, then Black's.
MoveKind applySearchMove(int16_t side, Position& position, int from, int to, MoveUndo& undo, int16_t whiteCanCastle,
                         int16_t whiteKingside, int16_t whiteQueenside, int16_t blackCanCastle,
                         int16_t blackKingside, int16_t blackQueenside);
// Takes an applySearchMove back (slots in the order 0, 2, 1, 3).
void undoSearchMove(Position& position, const MoveUndo& undo);
