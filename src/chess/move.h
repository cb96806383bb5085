#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "records/board_types.h"

// One move of the game as a value: what a click, the computer, a replay step and a typed move
// each hand to playMove. Squares as the board numbers them (0 = a8).
struct Move {
    int16_t from = noSquare;
    int16_t to = noSquare;
    int16_t promotion = 0;  // 0 none, else the chooser's option: 1 rook, 2 knight, 3 bishop, 4 queen

    bool operator==(const Move&) const = default;
};

// The coordinate text of a move: "e2e4", "e7e8q" (the promotion letter only when it names one).
std::string moveText(const Move& move);
// Reads coordinate text of exactly that form (lower case, squares a1..h8, an optional r, n, b
// or q); false, and move untouched, for anything else. Only the form is checked.
bool moveFromText(std::string_view text, Move& move);
