#pragma once
#include <cstdint>

#include "chess/position.h"

// What applySearchMove changed: slot 0 origin, 1 en passant victim or castling rook origin,
// 2 destination, 3 castling rook destination; -1 / 255 for untouched slots.
struct MoveUndo {
    int16_t squares[4];
    uint8_t letters[4];
};

enum MoveKind : int16_t {
    moveIllegal = 0,
    moveOrdinary = 1,
    moveEnPassant = 2,
    moveCastling = 3,
    movePromotion = 4,
    moveKingLostCastling = 5,
    moveRookLeftKingside = 6,
    moveRookLeftQueenside = 7,
    moveWhiteKingsideRookTaken = 8,
    moveWhiteQueensideRookTaken = 9,
    moveBlackKingsideRookTaken = 10,
    moveBlackQueensideRookTaken = 11,
};

enum class MoveOutcome : int16_t {
    Rejected,           // out of range, or it left the mover's own king attacked: taken back
    AwaitingPromotion,  // a human's pawn reached the last row: completePromotion finishes it
    Finished,           // the move stands and the turn has passed
};

// Plays selectedSquare -> pickedSquare for sideToMove as a move of the game. A finished move
// still has to be written to the game record and move list (playMove in game_record/ does both).
MoveOutcome makeMove();
// Finishes a human promotion with option 1..4 (rook, knight, bishop, queen) and returns true;
// any other option does nothing. The move is then to be recorded, and when the computer moves
// next, its search started, by the caller.
bool completePromotion(int16_t option);
// Judges check, mate and draws for sideToMove (already the side to move next).
void checkGameEnd(const Position& position);

// The search's make: applies from -> to to position in place (also when illegal) and fills
// undo. Rights are White's canCastle, kingside, queenside, then Black's.
MoveKind applySearchMove(int16_t side, Position& position, int from, int to, MoveUndo& undo, int16_t whiteCanCastle,
                         int16_t whiteKingside, int16_t whiteQueenside, int16_t blackCanCastle,
                         int16_t blackKingside, int16_t blackQueenside);
// Takes an applySearchMove back (slots in the order 0, 2, 1, 3).
void undoSearchMove(Position& position, const MoveUndo& undo);
