#pragma once
#include "pgn/pgn_reader.h"

// The chooser card's list: the games of a PGN file, newest first.

// Rows of the list the card shows at once.
constexpr int replayChooserRows = 14;

// Reads path and lists its games into replayState (text, games newest first, the top row).
// False, with the reason in replayState.chooserMessage, when the file cannot be read or holds
// no games; the list is then empty.
bool listReplayGames(const char* path);
// Shows the card over whatever stands, with the list of path.
void openReplayChooser(const char* path);
void closeReplayChooser();
// Moves the list by rows (positive: toward older games), kept within the list.
void scrollReplayChooser(int rows);
// The game of the list's entry, read whole (moves up to any that failed, and the error).
// False for an entry outside the list.
bool readListedGame(int entry, PgnGame& game);
