#pragma once
#include <cstdint>

#include "records/clock_settings.h"

// The players' clocks under the time control of clockSettings: they run for the side to move,
// the mover gains the increment when its move is completed, and with "Flag falls" on the side
// whose time is up loses the game, whoever plays it (a computer level thinks to its own depth
// whatever the clock says, so at short controls it can lose on time).

// The clock of the side to move loses elapsedMs while a game runs, its clocks have started and
// the promotion chooser is not up. True when this made the side's flag fall: the game is then
// over (gameOver, gameResult, lostOnTime and the pending end sound set), and the caller stops
// any search and records the end.
bool runGameClock(float elapsedMs);
// The increment for the side whose move was just completed.
void addIncrement(int16_t mover);
// The result of a flag fall: the other side wins, or a draw when it has only its king left.
// 0 White won, 1 Black won, 2 draw (gameResult's values).
int16_t flagFallResult(int16_t loser);

// The control as the card shows it: minutes + seconds added ("3+2"), a base that is not whole
// minutes in seconds ("45s+0"), "No clock" without clocks.
void timeControlLabel(const TimeControl& control, char (&text)[32]);
// The index of a control among the card's offers, -1 when it is not one of them.
int offeredTimeControlIndex(const TimeControl& control);
// The PGN tag's value, "300+3" (seconds), "-" without clocks; and its reading, false when the
// value is neither (the control is left as it was).
void timeControlTag(const TimeControl& control, char (&text)[32]);
bool readTimeControlTag(const char* value, TimeControl& control);
