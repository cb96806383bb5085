#pragma once
#include <string>

#include "pgn/pgn_reader.h"

// "orvane --replay FILE [N]": game N (1-based; the last when left out) of any PGN file, watched
// from the start of the program. Returns -1 to go on (replay set when the option was given,
// with the game read into game), or the exit status after a message on stderr: a file that
// cannot be read or holds no games, an N that is not a game of the file, a malformed command.
int readReplayOption(int argc, char** argv, bool& replay, PgnGame& game);

// Loads the PGN file at path and reads its game numberText (1-based; the last when null), for
// the command named by verb ("replay", "analyse"). Returns -1 with the file's text, the game's
// summary and the game read, or 1 after the reason on stderr. A game that reads only in part,
// or was mended to read, is said on stderr too and still returned.
int readGameOfFile(const char* verb, const char* path, const char* numberText, std::string& text, PgnSummary& summary,
                   PgnGame& game);

// The command line's usage on stderr; returns the exit status of a malformed command.
int optionUsage();
// A whole decimal number without a sign, or 0 (also for one out of range).
long wholeNumberOf(const char* text);
