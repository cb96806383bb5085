/*
 * Turns a move into coordinate text and back, with row 8 first: e2 becomes ('8' - '2') * 8 + 4 =
 * 52.
 */
#include "chess/move.h"

#include "chess/position.h"

namespace {
// The leading '?' fills index 0, so promotion options 1 to 4 index their letters directly.
constexpr const char* promotionLetters = "?rnbq";

int squareOf(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return noSquare;
    return ('8' - rank) * 8 + (file - 'a');
}
}  // namespace

std::string moveText(const Move& move) {
    std::string text{fileLetter(move.from), rankDigit(move.from), fileLetter(move.to), rankDigit(move.to)};
    if (move.promotion >= 1 && move.promotion <= 4) text += promotionLetters[move.promotion];
    return text;
}

bool moveFromText(std::string_view text, Move& move) {
    if (text.size() != 4 && text.size() != 5) return false;
    const int from = squareOf(text[0], text[1]);
    const int to = squareOf(text[2], text[3]);
    if (from == noSquare || to == noSquare) return false;
    int16_t promotion = 0;
    if (text.size() == 5) {
        const std::string_view letters = "rnbq";
        const size_t at = letters.find(text[4]);
        if (at == std::string_view::npos) return false;
        // The +1 turns the position found into the option number: 'n' is found at 1 and gives 2, a
        // knight.
        promotion = static_cast<int16_t>(at + 1);
    }
    // Assigned only after every check has passed, which keeps move untouched on failure.
    move = {static_cast<int16_t>(from), static_cast<int16_t>(to), promotion};
    return true;
}
