#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_reader.h"

// Resolves one move of PGN move text (SAN or long algebraic, glyphs and check marks ignored)
// against the legal moves of state: fills move's squares and promotion and plays it into
// after. False with the reason (no move names the square, several do, a promotion without
// its piece...) in error; when several moves fit and candidates is given, their origin squares
// go there, in board order.
bool resolvePgnMove(const RulesState& state, std::string_view token, PgnMove& move, RulesState& after,
                    std::string& error, std::vector<int16_t>* candidates = nullptr);
