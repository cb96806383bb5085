#pragma once
#include <cstdint>

#include "chess/move.h"
#include "chess/move_rules.h"

// The game's side of the rules (chess/move_rules.h): each reads the game record, calls the
// rules and writes what they return to the game and view records and the sounds, all in one
// place. The engine itself never plays a sound or touches the view.

// Plays move.from -> move.to for sideToMove as a move of the game; a pawn of a computer or
// engine reaching the last row becomes move.promotion's piece (a queen for 0), a human's waits
// for the chooser (move.promotion is then for playMove). A finished move still has to be written to
// the game record and move list (playMove does both).
MoveOutcome makeMove(const Move& move);
// The same for the selection: selectedSquare -> pickedSquare.
MoveOutcome makeMove();
// Finishes a human promotion with option 1..4 (rook, knight, bishop, queen) and returns true;
// any other option does nothing. The move is then to be recorded, and when the computer moves
// next, its search started, by the caller.
bool completePromotion(int16_t option);
