/*
 * Supplies the starting board and the classification of piece letters. Letter case carries the
 * side, so the side and the kind of a piece both come from its one character.
 */
#include "chess/position.h"

#include <cstring>

// Square 0 is a8 and square 63 is h1, so the capital letters of side 2 come first. Copying exactly
// 64 bytes leaves out the literal's terminator.
Position initialPosition() {
    static const char layout[] =
        "RNBQKBNR"
        "PPPPPPPP"
        "                                "
        "pppppppp"
        "rnbqkbnr";
    Position position;
    std::memcpy(position.data(), layout, 64);
    return position;
}

// Any value other than sideWhite yields sideWhite.
int16_t otherSide(int16_t side) { return side == sideWhite ? sideBlack : sideWhite; }

int16_t sideOfLetter(char letter) {
    switch (letter) {
    case 'p': case 'r': case 'n': case 'b': case 'q': case 'k': return 1;
    case 'P': case 'R': case 'N': case 'B': case 'Q': case 'K': return 2;
    default: return 0;
    }
}

int16_t pieceLetterIndex(char letter) {
    for (int16_t i = 0; i < 12; ++i)
        if (pieceLetters[i] == letter) return i;
    return noPiece;
}

int16_t pieceIndex(char letter) {
    switch (letter) {
    case 'p': case 'P': return 0;
    case 'r': case 'R': return 1;
    case 'n': case 'N': return 2;
    case 'b': case 'B': return 3;
    case 'q': case 'Q': return 4;
    default: return 5;
    }
}
