#pragma once
#include <cstdint>

#include "chess/make_move.h"
#include "game_record/game_move.h"

// A move of the game as every caller plays it: makeMove, then, when the move stands, its
// line in "GamesPlayed.PGN" and in the on-screen move list.
MoveOutcome playMove(PromotionChoice playerPromotion = PromotionChoice::Queen);

// completePromotion, then the finished move's record line and move-list entry. False (and
// nothing done) for an option outside 1..4.
bool playPromotion(int16_t option);
