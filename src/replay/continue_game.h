#pragma once
#include <string_view>

#include "pgn/pgn_reader.h"

// The record's last game, offered back at start-up when it was left unfinished by this
// program, and continued: the same players and time control, the moves played again onto the
// board with the clocks as recorded, and the record's copy of the game replaced by the game as
// it goes on, so the file keeps one copy with one header.

// The game of a record's text that may be continued: its last, when it reads whole, ends with
// "*" and names its players as this program does. False otherwise.
bool unfinishedGameOf(std::string_view recordText, PgnGame& game, PgnSummary& summary);
// Reads "GamesPlayed.PGN" in the working folder and keeps its unfinished last game; true when
// there is one to offer.
bool findUnfinishedGame();
// Puts the kept game back on the board and in the record (called with the new-game card up).
// False, with nothing changed, when there is none or the record has changed since it was read.
bool continueUnfinishedGame();
