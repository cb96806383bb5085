#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chess/movegen.h"
#include "platform/random.h"
#include "unit/chess_test_support.h"

namespace {
std::set<std::string> targetsOf(const Position& position, const char* from, int16_t kingside = 0,
                                int16_t queenside = 0) {
    TargetMap map{};
    const int square = sq(from);
    generateTargets(sideOfLetter(position[square]), square, position, map, kingside, queenside);
    std::set<std::string> names;
    for (int s = 0; s < 64; ++s)
        if (map[s] == 1) names.insert(squareName(s));
    EXPECT_EQ(map[square], 2) << "own square of " << from;
    return names;
}

using Names = std::set<std::string>;
}  // namespace

TEST(ChessSquares, NamesAndLetters) {
    EXPECT_EQ(squareName(0), "a8");
    EXPECT_EQ(squareName(63), "h1");
    EXPECT_EQ(squareName(52), "e2");
    const Position start = initialPosition();
    EXPECT_EQ(start[60], 'k');
    EXPECT_EQ(start[4], 'K');
    EXPECT_EQ(start[59], 'q');
    EXPECT_EQ(start[3], 'Q');

    EXPECT_EQ(otherSide(1), 2);
    EXPECT_EQ(otherSide(2), 1);
    struct Case { char letter; int16_t side; int16_t index; };
    const Case cases[] = {{'p', 1, 0}, {'r', 1, 1}, {'n', 1, 2}, {'b', 1, 3}, {'q', 1, 4}, {'k', 1, 5},
                          {'P', 2, 0}, {'R', 2, 1}, {'N', 2, 2}, {'B', 2, 3}, {'Q', 2, 4}, {'K', 2, 5},
                          {' ', 0, 5}, {'e', 0, 5}, {'E', 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(sideOfLetter(c.letter), c.side) << c.letter;
        EXPECT_EQ(pieceIndex(c.letter), c.index) << c.letter;
    }
}

TEST(ChessTargets, InitialPosition) {
    const Position start = initialPosition();
    EXPECT_EQ(targetsOf(start, "b1"), (Names{"a3", "c3"}));
    EXPECT_EQ(targetsOf(start, "g8"), (Names{"f6", "h6"}));
    EXPECT_EQ(targetsOf(start, "e2"), (Names{"e3", "e4"}));
    EXPECT_EQ(targetsOf(start, "d7"), (Names{"d6", "d5"}));
    for (const char* blocked : {"a1", "c1", "d1", "e1", "f1", "h1", "a8", "c8", "d8", "e8"})
        EXPECT_TRUE(targetsOf(start, blocked).empty()) << blocked;
    // A queen never takes castling targets, even with both flags.
    EXPECT_TRUE(targetsOf(start, "d1", 1, 1).empty());
}

TEST(ChessTargets, PieceMovesOnSmallBoards) {
    struct Case { const char* fen; const char* from; Names expected; };
    const Case cases[] = {
        // A pawn blocked on its first step gets nothing; blocked only on the second, one step.
        {"8/8/8/8/8/4n3/4P3/8", "e2", {}},
        {"8/8/8/8/4n3/8/4P3/8", "e2", {"e3"}},
        // Diagonals only onto opposing pieces; own pieces block.
        {"8/8/8/8/8/3p1N2/4P3/8", "e2", {"e3", "e4", "d3"}},
        {"8/8/3p4/4P3/8/8/8/8", "e5", {"e6", "d6"}},
        // Black pawns mirror White's.
        {"8/3p4/8/8/8/8/8/8", "d7", {"d6", "d5"}},
        {"8/8/8/8/3p4/2P1P3/8/8", "d4", {"d3", "c3", "e3"}},
        // A rook stops at the first piece, taking it when it is an opponent's.
        {"8/8/8/8/R3p3/8/8/R7", "a4", {"a8", "a7", "a6", "a5", "b4", "c4", "d4", "e4", "a3", "a2"}},
        // Knight and king in a corner stay on the board.
        {"8/8/8/8/8/8/8/N7", "a1", {"b3", "c2"}},
        {"8/8/8/8/8/8/1p6/K7", "a1", {"a2", "b1", "b2"}},
        {"7K/8/8/8/8/8/8/8", "h8", {"g8", "g7", "h7"}},
        // A bishop's rays.
        {"8/8/8/8/8/2p5/8/B7", "a1", {"b2", "c3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(targetsOf(positionFromFen(c.fen), c.from), c.expected) << c.fen;

    // A lone rook on a1 marks 14 squares.
    TargetMap map{};
    generateTargets(1, 56, positionFromFen("8/8/8/8/8/8/8/R7"), map, 0, 0);
    int ones = 0;
    for (auto m : map) ones += m == 1;
    EXPECT_EQ(ones, 14);
    EXPECT_EQ(map[56], 2);
}

TEST(ChessTargets, MarkersCountAsEmptyExceptForPawnCaptures) {
    // White pawn e5, Black pawn just moved d7-d5 leaving E on d6.
    Position p = positionFromFen("8/8/8/3Pp3/8/8/8/8");
    p[sq("e5")] = 'p';
    p[sq("d5")] = 'P';
    p[sq("d6")] = 'E';
    EXPECT_EQ(targetsOf(p, "e5"), (Names{"e6", "d6"}));
    // No diagonal onto an empty square.
    p[sq("d6")] = ' ';
    EXPECT_EQ(targetsOf(p, "e5"), (Names{"e6"}));
    // A rook passes through a marker.
    Position r = positionFromFen("8/8/8/8/8/8/8/8");
    r[sq("a3")] = 'r';
    r[sq("c3")] = 'e';
    EXPECT_TRUE(targetsOf(r, "a3").count("h3"));
    // A pawn's straight advance needs a true space.
    Position q = positionFromFen("8/8/8/8/8/8/8/8");
    q[sq("c2")] = 'p';
    q[sq("c3")] = 'E';
    EXPECT_TRUE(targetsOf(q, "c2").empty());
}

TEST(ChessTargets, KingCastlingTargetsFollowTheFlags) {
    const Position p = positionFromFen("r3k2r/8/8/8/8/8/8/R3K2R");
    EXPECT_EQ(targetsOf(p, "e1"), (Names{"d1", "d2", "e2", "f2", "f1"}));
    EXPECT_EQ(targetsOf(p, "e1", 1, 0), (Names{"d1", "d2", "e2", "f2", "f1", "g1"}));
    EXPECT_EQ(targetsOf(p, "e1", 0, 1), (Names{"d1", "d2", "e2", "f2", "f1", "c1"}));
    EXPECT_EQ(targetsOf(p, "e8", 2, 2), (Names{"d8", "d7", "e7", "f7", "f8"})) << "only value 1 enables";
}

TEST(ChessAttacks, AttackMapMarksMoveTargets) {
    // Pawns mark the squares in front, not the empty diagonals; an occupied square is marked
    // exactly when something could capture there.
    const Position p = positionFromFen("4k3/8/8/8/8/8/4P3/4K3");
    TargetMap map{};
    buildAttackMap(1, p, map);
    EXPECT_EQ(map[sq("e3")], 1);
    EXPECT_EQ(map[sq("e4")], 1);
    EXPECT_EQ(map[sq("d3")], 0);
    EXPECT_EQ(map[sq("e1")], 0);
    for (auto m : map) EXPECT_NE(m, 2);

    buildAttackMap(1, p);
    EXPECT_EQ(gameState.attackMap, map);
}

TEST(ChessAttacks, KingAttackedCases) {
    struct Case { const char* fen; int16_t side; bool attacked; };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K2r", 1, true},    // rook along the first row
        {"4k3/8/8/8/8/8/8/4KN1r", 1, false},  // own knight blocks it
        {"4k3/8/8/8/8/8/3p4/4K3", 1, true},   // Black pawn d2 takes on e1
        {"4k3/8/8/8/8/8/4p3/4K3", 1, false},  // a pawn straight in front does not
        {"4k3/8/8/8/8/5n2/8/4K3", 1, true},   // knight f3
        {"4k3/8/8/8/8/8/8/4K3", 1, false},
        {"4k3/3P4/8/8/8/8/8/4K3", 2, true},   // White pawn d7 takes on e8
        {"4k3/4P3/8/8/8/8/8/4K3", 2, false},
        {"8/8/8/8/8/8/8/4K3", 2, false},      // no Black king at all
        {"4k3/8/8/8/1b6/8/8/4K3", 1, true},   // bishop b4
        {"4k3/8/8/8/1b6/2P5/8/4K3", 1, false},
        {"4k3/8/8/8/8/8/5k2/4K3", 1, true},   // a king next to a king
    };
    for (const Case& c : cases) EXPECT_EQ(isKingAttacked(c.side, positionFromFen(c.fen)), c.attacked) << c.fen;
    // A rook attacks through a marker.
    Position p = positionFromFen("4k3/8/8/8/8/8/8/4K2r");
    p[sq("f1")] = 'E';
    EXPECT_TRUE(isKingAttacked(1, p));
}

// isKingAttacked reads the king square without building the other side's whole map; it must
// agree with the map on every position, markers and odd pawns included.
TEST(ChessAttacks, KingTestAgreesWithTheAttackMapOnRandomBoards) {
    seedRandom(12345);
    const char letters[] = "prnbqPRNBQeE      ";
    for (int trial = 0; trial < 20000; ++trial) {
        Position p;
        p.fill(' ');
        for (int s = 0; s < 64; ++s)
            if (nextRandom() % 3 == 0) p[s] = letters[nextRandom() % (sizeof letters - 1)];
        const int16_t side = static_cast<int16_t>(1 + nextRandom() % 2);
        if (nextRandom() % 8) p[nextRandom() % 64] = side == 1 ? 'k' : 'K';
        if (nextRandom() % 2) p[nextRandom() % 64] = side == 1 ? 'K' : 'k';
        TargetMap map{};
        buildAttackMap(otherSide(side), p, map);
        int king = -1;
        for (int s = 0; s < 64; ++s)
            if (p[s] == (side == 1 ? 'k' : 'K')) king = s;
        const bool expected = king >= 0 && map[king] == 1;
        ASSERT_EQ(isKingAttacked(side, p), expected) << "trial " << trial << " " << std::string(p.begin(), p.end());
    }
}

TEST(ChessAttacks, CastlingFlagsUseTheUnionOfMoveTargets) {
    struct Case { const char* fen; int16_t side; const char* king; int16_t kingside; int16_t queenside; };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "e1", 1, 1},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 2, "e8", 1, 1},
        {"r3k2r/8/8/8/8/8/8/R3KB1R", 1, "e1", 0, 1},   // f1 occupied
        {"r3k2r/8/8/8/8/8/8/RN2K2R", 1, "e1", 1, 0},   // b1 occupied
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "d1", 0, 0},    // not the king
        {"r3k2r/8/8/8/8/8/5r2/R3K2R", 1, "e1", 0, 1},  // rook covers f1
        {"r3k2r/8/8/8/8/8/8/R3K1rR", 1, "e1", 0, 0},   // in check along the row
        {"r3k2r/8/8/8/8/8/4r3/R3K2R", 1, "e1", 0, 0},  // in check on the file
        {"r3k1r1/8/8/8/8/8/8/R3K2R", 1, "e1", 0, 1},   // g-file rook covers g1
        // A pawn's diagonals onto empty squares do not block castling...
        {"r3k2r/8/8/8/8/8/4p3/R3K2R", 1, "e1", 1, 1},
        {"r3k2r/1P6/8/8/8/8/8/R3K2R", 2, "e8", 1, 1},
        // ...the square a pawn could advance to does.
        {"r3k2r/8/8/8/8/8/6p1/R3K2R", 1, "e1", 0, 1},
        {"r3k2r/2P5/8/8/8/8/8/R3K2R", 2, "e8", 1, 0},
    };
    for (const Case& c : cases) {
        newGame();
        TargetMap scratch{};
        CastlingFlags flags = castlingFlags(c.side, sq(c.king), positionFromFen(c.fen), scratch);
        EXPECT_EQ(flags.kingside, c.kingside) << c.fen << " " << c.king;
        EXPECT_EQ(flags.queenside, c.queenside) << c.fen << " " << c.king;
    }
    // The rights of the game decide too.
    newGame();
    const Position open = positionFromFen("r3k2r/8/8/8/8/8/8/R3K2R");
    gameState.castleKingside[1] = 0;
    CastlingFlags flags = castlingFlags(1, sq("e1"), open);
    EXPECT_EQ(flags.kingside, 0);
    EXPECT_EQ(flags.queenside, 1);
    gameState.canCastle[1] = 0;
    flags = castlingFlags(1, sq("e1"), open);
    EXPECT_EQ(flags.queenside, 0);
}

TEST(ChessAttacks, HasLegalMoveByPlainDisplacement) {
    struct Case { const char* fen; int16_t side; bool expected; };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R", 2, true},
        {"k7/8/8/8/8/8/8/R3K3", 2, true},      // checked on the a-file, b7 and b8 are free
        {"k7/1R6/1K6/8/8/8/8/8", 2, false},    // the rook on b7 is defended: stalemate
        {"k7/8/1K6/8/8/8/8/7R", 2, true},      // b8 is free
        {"7k/5Q2/6K1/8/8/8/8/8", 2, false},    // stalemate
        {"6k1/5ppp/8/8/8/8/8/R3K3", 2, true},
        {"R5k1/5ppp/8/8/8/8/8/4K3", 2, false}, // back-row mate
        {"R5k1/5ppp/8/8/8/8/8/4K3", 1, true},
        {"8/8/8/8/8/8/8/4K3", 2, false},       // no Black piece at all
    };
    for (const Case& c : cases) EXPECT_EQ(hasLegalMove(c.side, positionFromFen(c.fen)), c.expected) << c.fen;
}
