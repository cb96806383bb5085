/*
 * Turns a move into short algebraic text by looking at the board before the move is made. The text
 * is assembled in a small local buffer, with disambiguationOf replaying the targets of like pieces
 * to decide how much of the origin to show, and is then copied out through the bounded
 * appendMoveText.
 */
#include "chess/notation.h"

#include <cctype>
#include <cstring>

#include "chess/movegen.h"

void appendMoveText(MoveText& text, const char* more) {
    const size_t used = std::strlen(text);
    // One byte is held back because strncat writes its terminator on top of the count: with 38
    // characters used, room is 1.
    const size_t room = sizeof text - 1 - used;
    std::strncat(text, more, room);
}

int16_t disambiguationOf(int16_t side, const Position& position, int from, int to) {
    bool anyRival = false;
    bool rivalOnFile = false;
    bool rivalOnRow = false;
    for (int square = 0; square < 64; ++square) {
        // Letter case encodes the side, so comparing letters alone also excludes enemy pieces.
        if (square == from || position[square] != position[from]) continue;
        TargetMap map{};
        generateTargets(side, square, position, map, 0, 0);
        // A 2 marks the rival's own square, so only a 1 counts as reaching the destination.
        if (map[to] != 1) continue;
        anyRival = true;
        if (fileOf(square) == fileOf(from)) rivalOnFile = true;
        if (rowOf(square) == rowOf(from)) rivalOnRow = true;
    }
    if (!anyRival) return 0;
    // Rooks on a1 and h1 that both reach d1 do not share a file, so the file is enough: Rad1.
    if (!rivalOnFile) return 1;
    if (!rivalOnRow) return 2;
    return 3;
}

void writeMoveNotation(int16_t side, const Position& position, int from, int to, MoveText& moveText) {
    const char letter = position[from];
    const bool pawn = letter == 'p' || letter == 'P';
    // The longest text is six characters, as in Qa1xb2, plus the terminator.
    char text[8];
    int length = 0;
    if (!pawn) {
        text[length++] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const int16_t which = disambiguationOf(side, position, from, to);
        if (which == 1 || which == 3) text[length++] = fileLetter(from);
        if (which == 2 || which == 3) text[length++] = rankDigit(from);
    }
    if (position[to] != ' ') {
        if (pawn) text[length++] = fileLetter(from);
        text[length++] = 'x';
    }
    text[length++] = fileLetter(to);
    text[length++] = rankDigit(to);
    text[length] = '\0';
    moveText[0] = '\0';
    appendMoveText(moveText, text);
}
