#pragma once

// The computer player's thread. All three calls are made from the main thread (or the tick,
// which runs there too); one mutex around the thread object keeps them exclusive.

// Starts a search for gameState.sideToMove at that side's computerLevel. The thread works on
// a private copy of the position, the castling fields and the level, taken here, and publishes
// searchFrom, searchTo and searchNoMove, then searchDone last.
void startSearch();

// Ends a running search: sets the stop flag and joins, which takes well under 50 ms at any
// level. Nothing is published, and a result that was already published is withdrawn.
void stopSearch();

// Joins the thread once it has published searchDone; the main loop's hand-over calls it
// before it plays the move.
void joinFinishedSearch();

// True while a search thread exists that has not been joined (running or finished).
bool searchThreadActive();
