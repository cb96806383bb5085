#pragma once
#include "pgn/pgn_reader.h"

// "orvane --replay FILE [N]": game N (1-based; the last when left out) of any PGN file, watched
// from the start of the program. Returns -1 to go on (replay set when the option was given,
// with the game read into game), or the exit status after a message on stderr: a file that
// cannot be read or holds no games, an N that is not a game of the file, a malformed command.
int readReplayOption(int argc, char** argv, bool& replay, PgnGame& game);
