#pragma once
#include <cstdint>

// Remembers what stands before a move of the game is played (playMove calls it).
void rememberBeforeMove();
// Forgets the last remembered move: it was refused.
void forgetRejectedMove();
// Forgets every move: a new game begins.
void clearMoveHistory();
// How many of the game's moves must go so that a human is to move again: the fewest, at least
// one; 0 when no number of the moves that stand does it.
int movesToTakeBack();
// Puts the game back as it stood before the last count moves: game record, board, marks,
// captures, move list, clocks; and cuts those moves' text, result included, from the record
// file. No glide, no pending sound. False, and nothing changed, when fewer moves stand.
bool takeBackMoves(int count);
