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

// The game's side of the rules (move_rules.h): each reads the game record, calls the rules and
// writes what they return to the game and view records and the sounds, all in one place.

// What the rules read of game, and game's fields set to state.
RulesState rulesStateOf(const GameState& game);
void storeRulesState(const RulesState& state, GameState& game);

// Plays selectedSquare -> pickedSquare for sideToMove as a move of the game. A finished move
// still has to be written to the game record and move list (playMove in game_record/ does both).
MoveOutcome makeMove();
// Finishes a human promotion with option 1..4 (rook, knight, bishop, queen) and returns true;
// any other option does nothing. The move is then to be recorded, and when the computer moves
// next, its search started, by the caller.
bool completePromotion(int16_t option);
// Judges check, mate and draws for sideToMove (already the side to move next).
void checkGameEnd(const Position& position);

// The reference make and unmake of the search, kept literal and simple: the search's own fast
// board (player/search_board.h) is checked against them by the differential tests. Applies
// from -> to to position in place (also when illegal) and fills undo. Rights are White's
// canCastle, kingside, queenside, then Black's.
MoveKind applySearchMove(int16_t side, Position& position, int from, int to, MoveUndo& undo, int16_t whiteCanCastle,
                         int16_t whiteKingside, int16_t whiteQueenside, int16_t blackCanCastle,
                         int16_t blackKingside, int16_t blackQueenside);
// Takes an applySearchMove back (slots in the order 0, 2, 1, 3).
void undoSearchMove(Position& position, const MoveUndo& undo);
