#pragma once

// The hand-over of the computer's move: when the game is not over, the computer is to move
// and its search has published searchDone, joins the thread, clears searchDone and, unless
// the search found no move, plays the move (record and move list included).
void handOverSearch();
