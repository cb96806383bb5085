#pragma once
#include <cstdint>

// Static evaluation in hundredths of a pawn from White's point of view: material, piece-square
// tables, pawn structure, rook files and king safety.

// The per-call scratch: pawnRow[side][f + 1] is the rearmost pawn row of that side on file f,
// with border entries 0 and 9 (White 0 and Black 7 mean "no pawn").
struct EvalScratch {
    int32_t pawnRow[3][10];
    int32_t pieceMaterial[3];
    int32_t pawnMaterial[3];
};

extern const int32_t pieceValue[6];
extern const int32_t pawnSquareTable[64];
extern const int32_t knightSquareTable[64];
extern const int32_t bishopSquareTable[64];
extern const int32_t kingSquareTable[64];
extern const int32_t kingEndgameTable[64];
extern const int16_t mirrorSquare[64];

// A rook's bonus, as a positive number from its own side's point of view: an open file (no
// pawn of its own side; more when the enemy has none there either), and the enemy's second row.
inline int32_t whiteRookTerm(const EvalScratch& scratch, int square) {
    const int f = square % 8 + 1;
    const int32_t fileTerm = scratch.pawnRow[1][f] == 0 ? (scratch.pawnRow[2][f] == 7 ? 15 : 10) : 0;
    return fileTerm + (square / 8 == 1 ? 20 : 0);
}
inline int32_t blackRookTerm(const EvalScratch& scratch, int square) {
    const int f = square % 8 + 1;
    const int32_t fileTerm = scratch.pawnRow[2][f] == 7 ? (scratch.pawnRow[1][f] == 0 ? 15 : 10) : 0;
    return fileTerm + (square / 8 == 6 ? 20 : 0);
}

// Scores the 64-letter position, rebuilding the scratch first.
int32_t evaluate(const char* position, EvalScratch& scratch);
// The same for a caller that knows which squares hold a piece (not a space or a marker).
int32_t evaluateOccupied(const char* position, uint64_t occupied, EvalScratch& scratch);
// The same from the squares of each letter of "prnbqkPRNBQK" (sets[i] has bit s set when the
// letter i stands on square s).
int32_t evaluatePieceSets(const uint64_t sets[12], EvalScratch& scratch);
// The same, writing the scratch fields of gameState.
int32_t evaluate(const char* position);

// The terms; each reads the scratch that evaluate has filled.
int32_t evalWhitePawn(const EvalScratch& scratch, int square);
int32_t evalBlackPawn(const EvalScratch& scratch, int square);
int32_t evalWhiteKing(const EvalScratch& scratch, int square);
int32_t evalBlackKing(const EvalScratch& scratch, int square);
int32_t whiteKingFileShelter(const EvalScratch& scratch, int entry);
int32_t blackKingFileShelter(const EvalScratch& scratch, int entry);
