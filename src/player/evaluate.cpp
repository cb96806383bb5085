/*
 * Scores a chess position as material plus placement, positive when White stands better, whoever
 * is to move. A position comes either as 64 characters or as twelve bit sets, and both routes add
 * up the same terms. Each first fills the scratch with material sums and the row of every file's
 * rearmost pawn, then adds the terms of single pieces, which read that scratch; the order cannot
 * be swapped. Black's terms are computed from Black's own view and subtracted.
 */
#include "player/evaluate.h"

#include <bit>
#include <cstring>

#include "records/game_state.h"

// pawn, rook, knight, bishop, queen, king
const int32_t pieceValue[6] = {100, 500, 300, 300, 900, 0};

// Tables are seen from White: row 0 (rank 8) first. Black reads them through mirrorSquare.
const int32_t pawnSquareTable[64] = {
    0, 0,  0,  0,   0,   0,  0,  0,
    5, 10, 15, 20,  20,  15, 10, 5,
    4, 8,  12, 16,  16,  12, 8,  4,
    3, 6,  9,  12,  12,  9,  6,  3,
    2, 4,  6,  8,   8,   6,  4,  2,
    1, 2,  3,  -10, -10, 3,  2,  1,
    0, 0,  0,  -40, -40, 0,  0,  0,
    0, 0,  0,  0,   0,   0,  0,  0,
};

// The two -30 entries are b1 and g1, so a knight gains 20 or more by leaving its starting square.
const int32_t knightSquareTable[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10, 0,   0,   0,   0,   0,   0,   -10,
    -10, 0,   5,   5,   5,   5,   0,   -10,
    -10, 0,   5,   10,  10,  5,   0,   -10,
    -10, 0,   5,   10,  10,  5,   0,   -10,
    -10, 0,   5,   5,   5,   5,   0,   -10,
    -10, 0,   0,   0,   0,   0,   0,   -10,
    -10, -30, -10, -10, -10, -10, -30, -10,
};

// The -20 entries are c1 and f1, the bishops' starting squares.
const int32_t bishopSquareTable[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10, 0,   0,   0,   0,   0,   0,   -10,
    -10, 0,   5,   5,   5,   5,   0,   -10,
    -10, 0,   5,   10,  10,  5,   0,   -10,
    -10, 0,   5,   10,  10,  5,   0,   -10,
    -10, 0,   5,   5,   5,   5,   0,   -10,
    -10, 0,   0,   0,   0,   0,   0,   -10,
    -10, -10, -20, -10, -10, -20, -10, -10,
};

// The last row is White's home rank: 40 on c1 and g1, where a castled king stands, against 0 on
// e1. Further up the board the king only loses.
const int32_t kingSquareTable[64] = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    0,   20,  40,  -20, 0,   -20, 40,  20,
};

// Replaces the table above, shelter terms included, once the opponent has little material left:
// the king is then drawn to the centre, 60 on the four middle squares against 0 in the corners.
const int32_t kingEndgameTable[64] = {
    0,  10, 20, 30, 30, 20, 10, 0,
    10, 20, 30, 40, 40, 30, 20, 10,
    20, 30, 40, 50, 50, 40, 30, 20,
    30, 40, 50, 60, 60, 50, 40, 30,
    30, 40, 50, 60, 60, 50, 40, 30,
    20, 30, 40, 50, 50, 40, 30, 20,
    10, 20, 30, 40, 40, 30, 20, 10,
    0,  10, 20, 30, 30, 20, 10, 0,
};

// Keeps the file and flips the rank, so 0 (a8) becomes 56 (a1). Applying it twice gives the square
// back.
const int16_t mirrorSquare[64] = {
    56, 57, 58, 59, 60, 61, 62, 63,
    48, 49, 50, 51, 52, 53, 54, 55,
    40, 41, 42, 43, 44, 45, 46, 47,
    32, 33, 34, 35, 36, 37, 38, 39,
    24, 25, 26, 27, 28, 29, 30, 31,
    16, 17, 18, 19, 20, 21, 22, 23,
    8,  9,  10, 11, 12, 13, 14, 15,
    0,  1,  2,  3,  4,  5,  6,  7,
};

namespace {
constexpr int white = sideWhite;
constexpr int black = sideBlack;

// The scratch must already be filled. Files are shifted by one in pawnRow, so f - 1 and f + 1 stay
// within its ten entries even on the edge files. A file without pawns holds 0 for White and 7 for
// Black, rows where no pawn can stand.
inline int32_t whitePawnTerm(const EvalScratch& scratch, int square) {
    const int32_t* w = scratch.pawnRow[white];
    const int32_t* b = scratch.pawnRow[black];
    const int row = square / 8;
    const int f = square % 8 + 1;
    int32_t r = pawnSquareTable[square];
    // The entry is the rearmost pawn's row, so of two pawns on one file only the front one pays.
    if (w[f] > row) r -= 10;  // doubled: another White pawn behind it
    if (w[f - 1] == 0 && w[f + 1] == 0) {
        r -= 20;  // isolated
    } else if (w[f - 1] < row && w[f + 1] < row) {
        r -= 8;  // backward
    }
    // Black's entries are the smallest rows, so if none is below row, no Black pawn stands ahead
    // on these three files; an empty file's 7 passes by itself. A passed pawn on row 3 gains (7 -
    // 3) * 20 = 80.
    if (b[f - 1] >= row && b[f] >= row && b[f + 1] >= row) r += (7 - row) * 20;  // passed
    return r;
}

// White's term turned round: Black advances towards higher rows and an empty Black file holds 7,
// so the comparisons are reversed. A passed pawn on row 4 gains 4 * 20 = 80, as White's does on
// row 3.
inline int32_t blackPawnTerm(const EvalScratch& scratch, int square) {
    const int32_t* w = scratch.pawnRow[white];
    const int32_t* b = scratch.pawnRow[black];
    const int row = square / 8;
    const int f = square % 8 + 1;
    int32_t r = pawnSquareTable[mirrorSquare[square]];
    if (b[f] < row) r -= 10;
    if (b[f - 1] == 7 && b[f + 1] == 7) {
        r -= 20;
    } else if (b[f - 1] > row && b[f + 1] > row) {
        r -= 8;
    }
    if (w[f - 1] <= row && w[f] <= row && w[f + 1] <= row) r += row * 20;
    return r;
}

// The cost of one file before the king, never above 0. An own pawn on its starting row costs
// nothing, one step forward 10, further 20, and none at all 25. A missing enemy pawn adds 15, and
// one that has come near adds 10 or 5, so a fully open file costs 40.
inline int32_t whiteShelterTerm(const EvalScratch& scratch, int entry) {
    const int32_t own = scratch.pawnRow[white][entry];
    const int32_t enemy = scratch.pawnRow[black][entry];
    int32_t r = 0;
    if (own == 6) {
    } else if (own == 5) {
        r -= 10;
    } else if (own != 0) {
        r -= 20;
    } else {
        r -= 25;
    }
    if (enemy == 7) {
        r -= 15;
    } else if (enemy == 5) {
        r -= 10;
    } else if (enemy == 4) {
        r -= 5;
    }
    return r;
}

inline int32_t blackShelterTerm(const EvalScratch& scratch, int entry) {
    const int32_t own = scratch.pawnRow[black][entry];
    const int32_t enemy = scratch.pawnRow[white][entry];
    int32_t r = 0;
    if (own == 1) {
    } else if (own == 2) {
        // Here a missing pawn is 7, not 0, so it needs its own test before the general case; the
        // costs equal White's.
        r -= 10;
    } else if (own == 7) {
        r -= 25;
    } else {
        r -= 20;
    }
    if (enemy == 0) {
        r -= 15;
    } else if (enemy == 2) {
        r -= 10;
    } else if (enemy == 3) {
        r -= 5;
    }
    return r;
}

// The king's file group: queenside, kingside, or the centre files d and e, where only open
// files count against it.
template <int32_t (*shelter)(const EvalScratch&, int)>
inline int32_t kingFileTerms(const EvalScratch& scratch, int square) {
    const int file = square % 8;
    // Entries are file numbers plus one, so these are files a, b and c. The file nearest the
    // centre counts half, and the division truncates towards zero: -25 becomes -12.
    if (file <= 2) return shelter(scratch, 1) + shelter(scratch, 2) + shelter(scratch, 3) / 2;
    if (file >= 5) return shelter(scratch, 8) + shelter(scratch, 7) + shelter(scratch, 6) / 2;
    int32_t r = 0;
    // Entry e is file e - 1, so a king on d looks at files c, d and e. Only a file with no pawn of
    // either side costs anything.
    for (int e = file; e <= file + 2; ++e) {
        if (scratch.pawnRow[white][e] == 0 && scratch.pawnRow[black][e] == 7) r -= 10;
    }
    return r;
}

inline int32_t whiteKingTerm(const EvalScratch& scratch, int square) {
    const int32_t r = kingSquareTable[square] + kingFileTerms<whiteShelterTerm>(scratch, square);
    // 3100 is a full set of pieces without pawns: 2 * 500 + 4 * 300 + 900. Exposure thus matters
    // less as the opponent's pieces go: a term of 40 against 2200, a set without its queen,
    // becomes 28.
    return r * scratch.pieceMaterial[black] / 3100;
}

inline int32_t blackKingTerm(const EvalScratch& scratch, int square) {
    const int32_t r = kingSquareTable[mirrorSquare[square]] + kingFileTerms<blackShelterTerm>(scratch, square);
    return r * scratch.pieceMaterial[white] / 3100;
}

// Piece sets are sparse; this beats a library call where the processor's count instruction
// cannot be assumed.
inline int countSquares(uint64_t set) {
    int n = 0;
    // Each step clears the lowest set bit, so the loop runs once per piece and not 64 times; an
    // empty set gives 0.
    for (; set; set &= set - 1) ++n;
    return n;
}

uint64_t occupiedSquares(const char* position) {
    uint64_t occupied = 0;
    for (int s = 0; s < 64; ++s) {
        const char c = position[s];
        // A space and both cases of the letter e mean an empty square. Bit s stands for square s,
        // the numbering the tables use.
        if (c != ' ' && c != 'e' && c != 'E') occupied |= uint64_t{1} << s;
    }
    return occupied;
}
}  // namespace

// These give single terms to callers outside; the scratch must have been filled for the same
// position beforehand.
int32_t evalWhitePawn(const EvalScratch& scratch, int square) { return whitePawnTerm(scratch, square); }
int32_t evalBlackPawn(const EvalScratch& scratch, int square) { return blackPawnTerm(scratch, square); }
int32_t evalWhiteKing(const EvalScratch& scratch, int square) { return whiteKingTerm(scratch, square); }
int32_t evalBlackKing(const EvalScratch& scratch, int square) { return blackKingTerm(scratch, square); }
int32_t whiteKingFileShelter(const EvalScratch& scratch, int entry) { return whiteShelterTerm(scratch, entry); }
int32_t blackKingFileShelter(const EvalScratch& scratch, int entry) { return blackShelterTerm(scratch, entry); }

int32_t evaluateOccupied(const char* position, uint64_t occupied, EvalScratch& scratch) {
    int32_t* w = scratch.pawnRow[white];
    int32_t* b = scratch.pawnRow[black];
    // Entries 0 and 9 lie beside the board and keep these values, so an a-file pawn sees an empty
    // file on its left.
    for (int i = 0; i < 10; ++i) {
        w[i] = 0;
        b[i] = 7;
    }
    scratch.pieceMaterial[white] = scratch.pieceMaterial[black] = 0;
    scratch.pawnMaterial[white] = scratch.pawnMaterial[black] = 0;

    // First pass: material and the rearmost pawn of each file.
    for (uint64_t m = occupied; m; m &= m - 1) {
        const int s = std::countr_zero(m);
        const int row = s / 8;
        const int f = s % 8 + 1;
        // Lower-case letters are White's pieces and upper-case Black's. White's rearmost pawn is
        // the one with the largest row, Black's the one with the smallest.
        switch (position[s]) {
            case 'p': scratch.pawnMaterial[white] += 100; if (w[f] < row) w[f] = row; break;
            case 'P': scratch.pawnMaterial[black] += 100; if (b[f] > row) b[f] = row; break;
            case 'r': scratch.pieceMaterial[white] += pieceValue[1]; break;
            case 'n': scratch.pieceMaterial[white] += pieceValue[2]; break;
            case 'b': scratch.pieceMaterial[white] += pieceValue[3]; break;
            case 'q': scratch.pieceMaterial[white] += pieceValue[4]; break;
            case 'R': scratch.pieceMaterial[black] += pieceValue[1]; break;
            case 'N': scratch.pieceMaterial[black] += pieceValue[2]; break;
            case 'B': scratch.pieceMaterial[black] += pieceValue[3]; break;
            case 'Q': scratch.pieceMaterial[black] += pieceValue[4]; break;
            default: break;  // kings are worth 0
        }
    }

    int32_t score = scratch.pieceMaterial[white] + scratch.pawnMaterial[white] - scratch.pieceMaterial[black] -
                    scratch.pawnMaterial[black];

    // Second pass: each piece's own terms.
    for (uint64_t m = occupied; m; m &= m - 1) {
        const int s = std::countr_zero(m);
        switch (position[s]) {
            case 'p': score += whitePawnTerm(scratch, s); break;
            case 'P': score -= blackPawnTerm(scratch, s); break;
            case 'n': score += knightSquareTable[s]; break;
            case 'N': score -= knightSquareTable[mirrorSquare[s]]; break;
            case 'b': score += bishopSquareTable[s]; break;
            case 'B': score -= bishopSquareTable[mirrorSquare[s]]; break;
            case 'r': score += whiteRookTerm(scratch, s); break;
            case 'R': score -= blackRookTerm(scratch, s); break;
            case 'k':
                // The opponent's pieces decide, pawns left out: against two rooks (1000) the king
                // uses the endgame table, against queen and rook (1400) it still needs shelter.
                score += scratch.pieceMaterial[black] <= 1200 ? kingEndgameTable[s] : whiteKingTerm(scratch, s);
                break;
            case 'K':
                score -= scratch.pieceMaterial[white] <= 1200 ? kingEndgameTable[mirrorSquare[s]] : blackKingTerm(scratch, s);
                break;
            default: break;  // queens have no table
        }
    }
    return score;
}

// Sets 0 to 5 are White's and 6 to 11 Black's, each in the order of pieceValue. A term changed
// here must be changed in evaluateOccupied too, or the two routes will score the same position
// differently.
int32_t evaluatePieceSets(const uint64_t sets[12], EvalScratch& scratch) {
    static constexpr uint64_t fileA = 0x0101010101010101ull;
    int32_t* w = scratch.pawnRow[white];
    int32_t* b = scratch.pawnRow[black];
    w[0] = w[9] = 0;
    b[0] = b[9] = 7;
    for (int f = 0; f < 8; ++f) {
        // White's rearmost pawn has the largest row, Black's the smallest.
        const uint64_t whitePawns = sets[0] & (fileA << f);
        const uint64_t blackPawns = sets[6] & (fileA << f);
        // With White pawns on e4 (36) and e2 (52), the highest bit is 52 and the row 52 / 8 = 6.
        w[f + 1] = whitePawns ? (63 - std::countl_zero(whitePawns)) / 8 : 0;
        // The empty case needs its own value: counting the zeros of an empty set gives 64, hence
        // row 8 and not the 7 the pawn and king terms test for.
        b[f + 1] = blackPawns ? std::countr_zero(blackPawns) / 8 : 7;
    }
    for (int side = white; side <= black; ++side) {
        const uint64_t* own = sets + (side == white ? 0 : 6);
        scratch.pawnMaterial[side] = 100 * countSquares(own[0]);
        int32_t pieces = 0;
        // Stops before index 5, as the king is worth 0.
        for (int i = 1; i <= 4; ++i) pieces += pieceValue[i] * countSquares(own[i]);
        scratch.pieceMaterial[side] = pieces;
    }

    int32_t score = scratch.pieceMaterial[white] + scratch.pawnMaterial[white] - scratch.pieceMaterial[black] -
                    scratch.pawnMaterial[black];
    // The pawn rows and both material sums must be complete by now, since pawn and king terms read
    // them for both sides.
    for (uint64_t m = sets[0]; m; m &= m - 1) score += whitePawnTerm(scratch, std::countr_zero(m));
    for (uint64_t m = sets[6]; m; m &= m - 1) score -= blackPawnTerm(scratch, std::countr_zero(m));
    for (uint64_t m = sets[2]; m; m &= m - 1) score += knightSquareTable[std::countr_zero(m)];
    for (uint64_t m = sets[8]; m; m &= m - 1) score -= knightSquareTable[mirrorSquare[std::countr_zero(m)]];
    for (uint64_t m = sets[3]; m; m &= m - 1) score += bishopSquareTable[std::countr_zero(m)];
    for (uint64_t m = sets[9]; m; m &= m - 1) score -= bishopSquareTable[mirrorSquare[std::countr_zero(m)]];
    for (uint64_t m = sets[1]; m; m &= m - 1) score += whiteRookTerm(scratch, std::countr_zero(m));
    for (uint64_t m = sets[7]; m; m &= m - 1) score -= blackRookTerm(scratch, std::countr_zero(m));
    for (uint64_t m = sets[5]; m; m &= m - 1) {
        const int s = std::countr_zero(m);
        score += scratch.pieceMaterial[black] <= 1200 ? kingEndgameTable[s] : whiteKingTerm(scratch, s);
    }
    for (uint64_t m = sets[11]; m; m &= m - 1) {
        const int s = std::countr_zero(m);
        score -= scratch.pieceMaterial[white] <= 1200 ? kingEndgameTable[mirrorSquare[s]] : blackKingTerm(scratch, s);
    }
    return score;
}

int32_t evaluate(const char* position, EvalScratch& scratch) {
    return evaluateOccupied(position, occupiedSquares(position), scratch);
}

int32_t evaluate(const char* position) {
    EvalScratch scratch;
    const int32_t score = evaluate(position, scratch);
    // The other forms leave these results in the caller's scratch; this one also publishes them in
    // the shared gameState, so each call replaces those of the last. The lengths are the scratch
    // arrays', so the layouts on both sides must match.
    std::memcpy(gameState.pawnRow, scratch.pawnRow, sizeof scratch.pawnRow);
    std::memcpy(gameState.pieceMaterial, scratch.pieceMaterial, sizeof scratch.pieceMaterial);
    std::memcpy(gameState.pawnMaterial, scratch.pawnMaterial, sizeof scratch.pawnMaterial);
    return score;
}
