#pragma once
#include <cstdint>

#include "chess/make_move.h"
#include "game_record/game_move.h"

// A move of the game as every caller plays it (a click, the computer, a replay step, a typed
// move): makeMove, then, when the move stands, its line in "GamesPlayed.PGN" and in the
// on-screen move list. A human's pawn reaching the last row with move.promotion 0 waits for
// the chooser (AwaitingPromotion); with 1..4 it becomes that piece at once, no chooser shown,
// while the pawn glides onto its square.
MoveOutcome playMove(const Move& move);
// The selection's move: selectedSquare -> pickedSquare.
MoveOutcome playMove();

// completePromotion, then the finished move's record line and move-list entry. False (and
// nothing done) for an option outside 1..4.
bool playPromotion(int16_t option);
