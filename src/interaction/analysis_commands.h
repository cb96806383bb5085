#pragma once

// The analysis the player asks for: a hint during a game, the analysis of a replayed game.
// Each runs on a worker thread of its own; the tick takes in what it found.

// "Hint" and H: while a human is to move in a game and no card is up, the computer's best move
// is found in the background and shown on the board until a move is made or another hint is
// asked for.
void requestHint();
// Ends a hint being found or shown (a move, a takeback, a new game, Escape). forget: the
// position it was asked in is forgotten too, so no move of the record is said to be hinted.
void stopHint(bool forget);

// "Analyse" and V during a replay: every position of the game analysed, the newest results
// shown as they arrive. Asked again while it runs, it starts over with what is known kept.
void requestReplayAnalysis();
// Ends the replay's analysis and forgets its results (the replay ended or another began).
void stopReplayAnalysis();

// Once a tick: each takes in what its worker published; a hint whose position has gone ends,
// and a replay's analysis follows the game being replayed.
void updateHint();
void updateReplayAnalysis();
// Joins the workers; the program's end calls it before the records go.
void stopAllAnalysis();
