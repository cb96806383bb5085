#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "chess/castle_rights.h"
#include "chess/move_rules.h"
#include "chess/position.h"

// The search's own fast board: letters with occupancy and per-letter bit sets and a hash kept
// up to date, and a make / unmake that saves what they change. Its rules are those of the
// reference make of the search (applySearchMove in chess/make_move.h), quirks included:
// markers are never placed or cleared, castling below the root is allowed by the rights
// alone, and the castling rook move shifts whatever stands on the rook's square. It is kept
// apart from the rules core (chess/move_rules.h) for speed only: the differential tests
// (player_differential*) hold it, through the search's results, to that reference, and the
// core's test holds the root moves it finds legal to the moves the core lets stand.

constexpr int maxSearchMoves = 512;

// Lookup tables of the fast board and the search, built once.
struct SearchTables {
    uint8_t sideOf[256];
    uint8_t emptyOrMarker[256];
    uint8_t code[256];  // 0 space, 1..12 "prnbqkPRNBQK", 13 e, 14 E, 15 anything else
    int8_t knight[64][9];  // targets, -1 terminated
    int8_t king[64][9];
    int8_t ray[64][8][8];  // 0..3 rook directions, 4..7 bishop directions; -1 terminated
    uint64_t zobrist[64][16];
    uint64_t blackToMove;
    uint64_t rightsKey[64];
};

const SearchTables& searchTables();

// The rights for the reply, by the kind of the move just made.
inline void adjustRightsByKind(CastleRights& r, int kind, int side) {
    switch (kind) {
    case moveCastling: case moveKingLostCastling: r.canCastle[side] = r.kingside[side] = r.queenside[side] = 0; break;
    case moveRookLeftKingside: r.kingside[side] = 0; break;
    case moveRookLeftQueenside: r.queenside[side] = 0; break;
    case moveWhiteKingsideRookTaken: r.kingside[sideWhite] = 0; break;
    case moveWhiteQueensideRookTaken: r.queenside[sideWhite] = 0; break;
    case moveBlackKingsideRookTaken: r.kingside[sideBlack] = 0; break;
    case moveBlackQueensideRookTaken: r.queenside[sideBlack] = 0; break;
    default: break;
    }
}

struct SearchMove {
    uint8_t from;
    uint8_t to;
    int32_t order;
};

struct SearchUndo {
    int8_t squares[4];
    char letters[4];
    uint64_t occ1, occ2, hash;
    uint64_t sets[12];
};

struct SearchBoard {
    const SearchTables& t = searchTables();
    char b[64];
    uint64_t occ[3] = {};
    uint64_t sets[12] = {};  // the squares of each letter of "prnbqkPRNBQK"
    uint64_t hash = 0;

    static bool isPawn(char c) { return c == 'p' || c == 'P'; }
    static bool isRook(char c) { return c == 'r' || c == 'R'; }
    static bool isKing(char c) { return c == 'k' || c == 'K'; }

    void load(const Position& position) {
        std::memset(occ, 0, sizeof occ);
        std::memset(sets, 0, sizeof sets);
        hash = 0;
        for (int s = 0; s < 64; ++s) {
            b[s] = ' ';
            hash ^= t.zobrist[s][0];
        }
        for (int s = 0; s < 64; ++s) set(s, position[s]);
    }

    void set(int s, char c) {
        const uint64_t bit = 1ull << s;
        const char old = b[s];
        const int so = t.sideOf[static_cast<unsigned char>(old)];
        const int oldCode = t.code[static_cast<unsigned char>(old)];
        const int newCode = t.code[static_cast<unsigned char>(c)];
        if (so) {
            occ[so] &= ~bit;
            sets[oldCode - 1] &= ~bit;
        }
        const int sn = t.sideOf[static_cast<unsigned char>(c)];
        if (sn) {
            occ[sn] |= bit;
            sets[newCode - 1] |= bit;
        }
        hash ^= t.zobrist[s][oldCode] ^ t.zobrist[s][newCode];
        b[s] = c;
    }

    // The highest-numbered king of the side, or -1.
    int kingSquare(int side) const {
        const uint64_t kings = sets[side == sideWhite ? 5 : 11];
        return kings ? 63 - std::countl_zero(kings) : -1;
    }

    // Whether side's king stands on a square the other side can move to; the same answers as
    // the attack map: rays pass spaces and markers, pawns attack only diagonally.
    bool kingAttacked(int side) const {
        const int k = kingSquare(side);
        if (k < 0) return false;
        const bool enemyWhite = side == sideBlack;
        const char rook = enemyWhite ? 'r' : 'R';
        const char bishop = enemyWhite ? 'b' : 'B';
        const char queen = enemyWhite ? 'q' : 'Q';
        const char knight = enemyWhite ? 'n' : 'N';
        const char enemyKing = enemyWhite ? 'k' : 'K';
        const char pawn = enemyWhite ? 'p' : 'P';
        const int file = k % 8;
        if (enemyWhite) {
            if (file > 0 && k + 7 <= 63 && b[k + 7] == pawn) return true;
            if (file < 7 && k + 9 <= 63 && b[k + 9] == pawn) return true;
        } else {
            if (file > 0 && k - 9 >= 0 && b[k - 9] == pawn) return true;
            if (file < 7 && k - 7 >= 0 && b[k - 7] == pawn) return true;
        }
        for (const int8_t* p = t.knight[k]; *p >= 0; ++p)
            if (b[*p] == knight) return true;
        for (const int8_t* p = t.king[k]; *p >= 0; ++p)
            if (b[*p] == enemyKing) return true;
        for (int d = 0; d < 8; ++d) {
            const char slider = d < 4 ? rook : bishop;
            for (const int8_t* p = t.ray[k][d]; *p >= 0; ++p) {
                const char c = b[*p];
                if (t.emptyOrMarker[static_cast<unsigned char>(c)]) continue;
                if (c == slider || c == queen) return true;
                break;
            }
        }
        return false;
    }

    void record(SearchUndo& u, int slot, int s) {
        u.squares[slot] = static_cast<int8_t>(s);
        u.letters[slot] = b[s];
    }

    // The search make; returns the move kind (moveIllegal when the mover's king is left attacked).
    int make(int side, int from, int to, const CastleRights& r, SearchUndo& u) {
        u.occ1 = occ[1];
        u.occ2 = occ[2];
        std::memcpy(u.sets, sets, sizeof sets);
        u.hash = hash;
        for (int slot = 0; slot < 4; ++slot) u.squares[slot] = -1;
        const int c = r.canCastle[side], k = r.kingside[side], q = r.queenside[side];
        int kind = moveOrdinary;
        const char mover = b[from];
        if (isPawn(mover) && b[to] == 'E' && to + 8 <= 63) {
            record(u, 1, to + 8);
            set(to + 8, ' ');
            kind = moveEnPassant;
        } else if (isPawn(mover) && b[to] == 'e' && to - 8 >= 0) {
            record(u, 1, to - 8);
            set(to - 8, ' ');
            kind = moveEnPassant;
        }
        if (b[to] == 'r') {
            if (to % 8 == 7 && r.kingside[sideWhite] == 1) kind = moveWhiteKingsideRookTaken;
            else if (to % 8 == 0 && r.queenside[sideWhite] == 1) kind = moveWhiteQueensideRookTaken;
        } else if (b[to] == 'R') {
            if (to % 8 == 7 && r.kingside[sideBlack] == 1) kind = moveBlackKingsideRookTaken;
            else if (to % 8 == 0 && r.queenside[sideBlack] == 1) kind = moveBlackQueensideRookTaken;
        }
        record(u, 0, from);
        record(u, 2, to);
        set(to, mover);
        set(from, ' ');
        if (c == 1 && isKing(mover)) {
            if (to % 8 == 6 && k == 1) {
                record(u, 1, to + 1);
                record(u, 3, to - 1);
                set(to - 1, b[to + 1]);
                set(to + 1, ' ');
                kind = moveCastling;
            } else if (to % 8 == 2 && q == 1) {
                record(u, 1, to - 2);
                record(u, 3, to + 1);
                set(to + 1, b[to - 2]);
                set(to - 2, ' ');
                kind = moveCastling;
            } else {
                kind = moveKingLostCastling;
            }
        }
        if (isRook(mover)) {
            if (from % 8 == 7 && k == 1) kind = moveRookLeftKingside;
            else if (from % 8 == 0 && q == 1) kind = moveRookLeftQueenside;
        }
        if (mover == 'p' && to <= 7) {
            set(to, 'q');
            kind = movePromotion;
        } else if (mover == 'P' && to >= 56) {
            set(to, 'Q');
            kind = movePromotion;
        }
        if (kingAttacked(side)) kind = moveIllegal;
        return kind;
    }

    void unmake(const SearchUndo& u) {
        static constexpr int order[4] = {0, 2, 1, 3};
        for (int slot : order)
            if (u.squares[slot] >= 0) b[u.squares[slot]] = u.letters[slot];
        occ[1] = u.occ1;
        occ[2] = u.occ2;
        std::memcpy(sets, u.sets, sizeof sets);
        hash = u.hash;
    }

    void add(SearchMove* list, int& n, int from, int to) {
        if (n < maxSearchMoves) list[n++] = SearchMove{static_cast<uint8_t>(from), static_cast<uint8_t>(to), 0};
    }

    // Every target of every piece of side, as generateTargets marks them.
    int generate(int side, int kingsideFlag, int queensideFlag, SearchMove* list) {
        int n = 0;
        uint64_t pieces = occ[side];
        while (pieces) {
            const int q = std::countr_zero(pieces);
            pieces &= pieces - 1;
            const char letter = b[q];
            int firstRay = 0, lastRay = 0;
            switch (letter) {
            case 'r': case 'R': firstRay = 0; lastRay = 4; break;
            case 'b': case 'B': firstRay = 4; lastRay = 8; break;
            case 'q': case 'Q': firstRay = 0; lastRay = 8; break;
            case 'n': case 'N':
                for (const int8_t* p = t.knight[q]; *p >= 0; ++p)
                    if (t.sideOf[static_cast<unsigned char>(b[*p])] != side) add(list, n, q, *p);
                continue;
            case 'k': case 'K':
                for (const int8_t* p = t.king[q]; *p >= 0; ++p)
                    if (t.sideOf[static_cast<unsigned char>(b[*p])] != side) add(list, n, q, *p);
                if (kingsideFlag == 1 && q + 2 <= 63 && t.sideOf[static_cast<unsigned char>(b[q + 2])] != side)
                    add(list, n, q, q + 2);
                if (queensideFlag == 1 && q - 2 >= 0 && t.sideOf[static_cast<unsigned char>(b[q - 2])] != side)
                    add(list, n, q, q - 2);
                continue;
            case 'p': {
                const int row = q / 8, file = q % 8;
                if (row == 6) {
                    if (b[q - 8] == ' ') {
                        add(list, n, q, q - 8);
                        if (b[q - 16] == ' ') add(list, n, q, q - 16);
                    }
                } else if (row >= 1 && row <= 5) {
                    if (b[q - 8] == ' ') add(list, n, q, q - 8);
                }
                if (row != 0) {
                    if (file > 0 && b[q - 9] != ' ' && t.sideOf[static_cast<unsigned char>(b[q - 9])] != side)
                        add(list, n, q, q - 9);
                    if (file < 7 && b[q - 7] != ' ' && t.sideOf[static_cast<unsigned char>(b[q - 7])] != side)
                        add(list, n, q, q - 7);
                }
                continue;
            }
            case 'P': {
                const int row = q / 8, file = q % 8;
                if (row == 1) {
                    if (b[q + 8] == ' ') {
                        add(list, n, q, q + 8);
                        if (b[q + 16] == ' ') add(list, n, q, q + 16);
                    }
                } else if (row >= 2 && row <= 6) {
                    if (b[q + 8] == ' ') add(list, n, q, q + 8);
                }
                if (row != 7) {
                    if (file > 0 && b[q + 7] != ' ' && t.sideOf[static_cast<unsigned char>(b[q + 7])] != side)
                        add(list, n, q, q + 7);
                    if (file < 7 && b[q + 9] != ' ' && t.sideOf[static_cast<unsigned char>(b[q + 9])] != side)
                        add(list, n, q, q + 9);
                }
                continue;
            }
            default: continue;
            }
            for (int d = firstRay; d < lastRay; ++d) {
                for (const int8_t* p = t.ray[q][d]; *p >= 0; ++p) {
                    const char c = b[*p];
                    if (t.emptyOrMarker[static_cast<unsigned char>(c)]) {
                        add(list, n, q, *p);
                        continue;
                    }
                    if (t.sideOf[static_cast<unsigned char>(c)] != side) add(list, n, q, *p);
                    break;
                }
            }
        }
        return n;
    }
};
