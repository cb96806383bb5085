#pragma once
#include <cstdint>

#include "chess/move.h"

// The hand-over of the computer's move: when the game is not over, the computer is to move
// and its search has published searchDone, joins the thread, clears searchDone and, unless
// the search found no move, plays the move (record and move list included).
void handOverSearch();

// A move chosen by the side to move's computer or engine, played as the game plays it: the
// glide, the sounds, the record and the move list.
// A pawn reaching the last row becomes move.promotion's piece (a queen for 0).
void playComputerMove(const Move& move);
