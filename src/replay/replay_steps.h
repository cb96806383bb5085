#pragma once
#include "pgn/pgn_reader.h"

// Watching a game from a file on the board. A step forward plays the file's move as the game
// plays its own (glide, marks, captures, move list, check labels, sounds); a step back takes
// it back as the takeback does. Nothing is recorded while appState.replaying is set.

// Puts the game's start on the board and makes it the replay; both sides are humans for the
// time being, so no search starts and nothing waits for the computer. The cards go down.
void startReplay(const PgnGame& game);
// One move forward, with its glide; false at the game's last readable move.
bool replayForward();
// One move back, without a glide; false at the start.
bool replayBack();
// To the start or to the last readable move, without glides.
void replayToStart();
void replayToEnd();
// To ply moves on the board (clamped to the game's), without glides.
void replayToPly(int ply);
// Leaves the replay: the players from before it come back. The board stays as it is.
void endReplay();
// Ends the replay and sets up a new game from the position shown: the new-game card opens to
// choose the players, and the game's record names its start by FEN. False, and nothing
// changed, when no replay runs or the position shown is a finished game.
bool playFromHere();
