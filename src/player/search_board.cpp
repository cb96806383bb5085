/*
 * Builds, on first request, the constant tables that move generation, attack tests and hashing
 * index by letter and square. Letters are classified first, then each square gets its knight, king
 * and ray targets, and last the hash keys are drawn. Callers share one instance by reference and
 * only read it.
 */
#include "player/search_board.h"

#include "chess/position.h"

namespace {
SearchTables buildTables() {
    SearchTables t{};
    for (int c = 0; c < 256; ++c) {
        t.sideOf[c] = 0;
        t.code[c] = 15;
    }
    for (int c = 0; c < 256; ++c) {
        const int16_t i = pieceLetterIndex(static_cast<char>(c));
        if (i == noPiece) continue;
        t.sideOf[c] = i < 6 ? sideWhite : sideBlack;
        // The code is one above the letter's index, so set() finds the bit set at code - 1: index
        // 6 gets code 7 and uses sets[6].
        t.code[c] = static_cast<uint8_t>(i + 1);
    }
    t.code[static_cast<unsigned char>(' ')] = 0;
    t.code[static_cast<unsigned char>('e')] = 13;
    t.code[static_cast<unsigned char>('E')] = 14;
    // Markers count as empty for sliding pieces, but their own codes keep them distinct in the
    // hash.
    t.emptyOrMarker[static_cast<unsigned char>(' ')] = 1;
    t.emptyOrMarker[static_cast<unsigned char>('e')] = 1;
    t.emptyOrMarker[static_cast<unsigned char>('E')] = 1;

    static constexpr int knightSteps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
    static constexpr int kingSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    // The four straight directions must come first: generate and kingAttacked tell rook from
    // bishop rays by d < 4.
    static constexpr int directions[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int s = 0; s < 64; ++s) {
        int row = s / 8, file = s % 8;
        int n = 0, k = 0;
        for (int i = 0; i < 8; ++i) {
            int r = row + knightSteps[i][0], f = file + knightSteps[i][1];
            // Row and file are tested separately, since from square 7 the step {1, 2} would
            // otherwise wrap to square 17.
            if (r >= 0 && r < 8 && f >= 0 && f < 8) t.knight[s][n++] = static_cast<int8_t>(r * 8 + f);
            r = row + kingSteps[i][0];
            f = file + kingSteps[i][1];
            if (r >= 0 && r < 8 && f >= 0 && f < 8) t.king[s][k++] = static_cast<int8_t>(r * 8 + f);
        }
        t.knight[s][n] = -1;
        t.king[s][k] = -1;
        for (int d = 0; d < 8; ++d) {
            int len = 0;
            int r = row + directions[d][0], f = file + directions[d][1];
            while (r >= 0 && r < 8 && f >= 0 && f < 8) {
                t.ray[s][d][len++] = static_cast<int8_t>(r * 8 + f);
                r += directions[d][0];
                f += directions[d][1];
            }
            // A ray holds at most 7 squares, so the terminator fits in the eighth slot.
            t.ray[s][d][len] = -1;
        }
    }
    // A fixed generator, so keys are the same in every run.
    uint64_t x = 0x9E3779B97F4A7C15ull;
    auto next = [&x]() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (auto& square : t.zobrist)
        for (auto& key : square) key = next();
    t.blackToMove = next();
    for (auto& key : t.rightsKey) key = next();
    return t;
}
}  // namespace

const SearchTables& searchTables() {
    static const SearchTables t = buildTables();
    return t;
}
