#pragma once

// The PGN record file (appState.recordFile); every write is skipped when it is not open.

// The four tag lines of a new game (Event, Date, White, Black), after two empty lines.
void writeGameHeader();
// The record line of the move that just stood: movePrefix, then moveText padded to 8.
void writeRecordLine();
// Ends the record's game with PGN's unfinished marker "*" when it is left before its end (a
// new game, or the program closing), so every reader finds where each game stops.
void writeUnfinishedMarker();
