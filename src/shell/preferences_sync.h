#pragma once
#include <cstdint>

// The player's choices between the records and the preferences file (shell/preferences_file.h).

// Reads the file and puts its choices into the records, before the first game is set up and
// the chosen textures load; what it could not read is said once on stderr.
void restorePreferences();
// Called once a main-loop pass: when the choices differ from the file's, writes them, at most
// every half second (a camera drag changes them every frame).
void keepPreferences(uint64_t nowMs);
// At the end of the run: the last choices, if they are not yet written.
void flushPreferences();
