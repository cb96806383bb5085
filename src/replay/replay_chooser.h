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
// Page Up / Page Down (a page of rows), Home (the newest game) and End (the oldest).
enum class ChooserKey { pageUp, pageDown, home, end };
void moveReplayChooser(ChooserKey key);
// A digit typed on the card at tick `tick`: the number typed so far (digits more than
// typedNumberTicks apart start a new one) brings that game to the top row, when the file
// holds it; a number it does not hold moves nothing.
constexpr int32_t typedNumberTicks = 375;  // 1.5 s of 4 ms ticks
void typeReplayNumber(int digit, int32_t tick);
// The game of the list's entry, read whole (moves up to any that failed, and the error).
// False for an entry outside the list.
bool readListedGame(int entry, PgnGame& game);
