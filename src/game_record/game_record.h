#pragma once
#include <cstdint>
#include <string>

// The PGN record file (appState.recordFile); every write is skipped when it is not open.
// When the file cannot be opened or a write fails (read-only, a directory, a full disk, the
// file deleted), the reason goes once to stderr, appState.recordFailed is set, and nothing
// more is written for the rest of the run; a write that failed part-way is cut back, so the
// file ends with the last whole header or move.

// Opens "GamesPlayed.PGN" in the working folder for appending and reading (a loss on time
// reads the game's moves back to write them after a longer header), close-on-exec.
void openRecordFile();
// The tag lines of a new game (Event, Date, White, Black, TimeControl, and SetUp and FEN for a
// game from another position), after two empty lines. A game continued from an earlier run
// keeps that run's Event and Date (keptEvent, keptDate); null for a new game.
void writeGameHeader(const char* keptEvent = nullptr, const char* keptDate = nullptr);
// The record line of the move that just stood: movePrefix, then moveText padded to 8; with a
// comment (moveComment), the move's letters, the comment, then the rest of moveText (a result).
void writeRecordLine(const std::string& comment = std::string());
// The end of a game lost on time: the header gains [Termination "time forfeit"] and the moves
// end with the result.
void writeTimeForfeit();
// Ends the record's game with PGN's unfinished marker "*" when it is left before its end (a
// new game, or the program closing), so every reader finds where each game stops.
void writeUnfinishedMarker();
// The record's length now, -1 when it has none (not open, not a regular file); and the record
// cut back to such a length, the moves written since then taken out (the next write follows).
int64_t recordLength();
void cutRecordBack(int64_t length);
// The unfinished marker of a game left open, the three line feeds every run ends with, then
// closes the file.
void closeRecordFile();
