#pragma once
// Reading PGN text in the tests: the first game of a text, and moves as long algebraic.
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_reader.h"

inline std::string pgnSquareName(int square) {
    return {static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8)};
}

// "e7e8q": from, to, and the promotion's letter.
inline std::string uciOf(const PgnMove& move) { return moveText(move); }

inline std::string uciLine(const std::vector<PgnMove>& moves) {
    std::string line;
    for (const PgnMove& move : moves) line += (line.empty() ? "" : " ") + uciOf(move);
    return line;
}

// Game number n (1 for the first) of text, with the listing's error if the text is refused.
inline PgnGame readGameOf(std::string_view text, int n = 1) {
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    if (!error.empty() || n < 1 || n > static_cast<int>(games.size())) {
        PgnGame none;
        none.error = error.empty() ? "no game " + std::to_string(n) : error;
        return none;
    }
    return readPgnGame(text, games[static_cast<size_t>(n - 1)]);
}
