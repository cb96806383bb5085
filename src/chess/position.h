#pragma once
#include <cstdint>

#include "records/board_types.h"

Position initialPosition();

int16_t otherSide(int16_t side);
// 1 for "prnbqk", 2 for "PRNBQK", 0 for anything else (space and both markers included).
int16_t sideOfLetter(char letter);
// 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 anything else.
int16_t pieceIndex(char letter);
// The piece number 0..11 of a letter, its place in pieceLetters ("prnbqkPRNBQK"): the index of
// the piece models, the gliding piece and the promotion chooser. noPiece for anything else
// (space, en-passant marker, NUL or any other byte), so callers can index tables with it only
// after checking.
constexpr int16_t noPiece = -1;
int16_t pieceLetterIndex(char letter);

inline int16_t rowOf(int square) { return static_cast<int16_t>(square / 8); }
inline int16_t fileOf(int square) { return static_cast<int16_t>(square % 8); }
inline char fileLetter(int square) { return static_cast<char>('a' + square % 8); }
inline char rankDigit(int square) { return static_cast<char>('8' - square / 8); }
inline bool isMarker(char letter) { return letter == 'e' || letter == 'E'; }
inline bool isEmptyOrMarker(char letter) { return letter == ' ' || isMarker(letter); }
