// Evaluation: known scores, the terms, the scratch it leaves, and its colour symmetry.
#include <gtest/gtest.h>

#include <random>

#include "records/game_state.h"
#include "player/evaluate.h"
#include "support/player_reference.h"

namespace {
// Rows from 0 (rank 8) to 7 (rank 1), eight letters each; lower case is White.
Position rows(const char* r0, const char* r1, const char* r2, const char* r3, const char* r4, const char* r5,
              const char* r6, const char* r7) {
    const std::string all = std::string(r0) + r1 + r2 + r3 + r4 + r5 + r6 + r7;
    EXPECT_EQ(all.size(), 64u);
    return positionFromRows(all.c_str());
}

int32_t score(const Position& p) {
    EvalScratch scratch;
    return evaluate(p.data(), scratch);
}

const char* empty = "        ";
}  // namespace

TEST(PlayerEvaluate, KnownPositions) {
    struct Case {
        const char* name;
        Position position;
        int32_t expected;
    } cases[] = {
        {"initial position", initialPosition(), 0},
        {"after e2-e4 with its marker", rows("RNBQKBNR", "PPPPPPPP", empty, empty, "    p   ", "    e   ", "pppp ppp", "rnbqkbnr"), 48},
        {"after Ng1-f3", rows("RNBQKBNR", "PPPPPPPP", empty, empty, empty, "     n  ", "pppppppp", "rnbqkb r"), 35},
        {"bare kings", rows("    K   ", empty, empty, empty, empty, empty, empty, "    k   "), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(score(c.position), c.expected) << c.name;
}

TEST(PlayerEvaluate, LeavesTheScratchInTheGameRecord) {
    const Position p = initialPosition();
    EXPECT_EQ(evaluate(p.data()), 0);
    for (int f = 1; f <= 8; ++f) {
        EXPECT_EQ(gameState.pawnRow[1][f], 6) << f;
        EXPECT_EQ(gameState.pawnRow[2][f], 1) << f;
    }
    EXPECT_EQ(gameState.pawnRow[1][0], 0);
    EXPECT_EQ(gameState.pawnRow[1][9], 0);
    EXPECT_EQ(gameState.pawnRow[2][0], 7);
    EXPECT_EQ(gameState.pawnRow[2][9], 7);
    EXPECT_EQ(gameState.pieceMaterial[1], 3100);
    EXPECT_EQ(gameState.pieceMaterial[2], 3100);
    EXPECT_EQ(gameState.pawnMaterial[1], 800);
    EXPECT_EQ(gameState.pawnMaterial[2], 800);
}

// A king on g1 behind pawns on f2 and h2 but none on file g, Black pawns on f7, g7, h7:
// 40 from the table, -25 for the open own file g, so 15 at full material and 7 at half.
TEST(PlayerEvaluate, KingShelterScalesWithTheOpponentsPieces) {
    const Position white = rows("RNBQKBNR", "     PPP", empty, empty, empty, empty, "     p p", "      k ");
    EvalScratch scratch;
    evaluate(white.data(), scratch);
    ASSERT_EQ(scratch.pieceMaterial[2], 3100);
    EXPECT_EQ(whiteKingFileShelter(scratch, 8), 0);
    EXPECT_EQ(whiteKingFileShelter(scratch, 7), -25);
    EXPECT_EQ(whiteKingFileShelter(scratch, 6), 0);
    EXPECT_EQ(evalWhiteKing(scratch, 62), 15);
    scratch.pieceMaterial[2] = 1550;
    EXPECT_EQ(evalWhiteKing(scratch, 62), 7);

    // Black's king on g8 in the mirrored position reads the same.
    const Position black = colourMirror(white);
    evaluate(black.data(), scratch);
    ASSERT_EQ(scratch.pieceMaterial[1], 3100);
    EXPECT_EQ(blackKingFileShelter(scratch, 7), -25);
    EXPECT_EQ(evalBlackKing(scratch, 6), 15);
    scratch.pieceMaterial[1] = 1550;
    EXPECT_EQ(evalBlackKing(scratch, 6), 7);
}

// A rook's contribution: the evaluation with it minus the evaluation without it (the kings
// stay on their endgame table either way, as no side has more than 1200 in pieces).
TEST(PlayerEvaluate, RookFilesAndSeventhRow) {
    struct Case {
        const char* name;
        int rookSquare;
        std::vector<std::pair<int, char>> pawns;
        int32_t expected;
    } cases[] = {
        {"open file", 56, {}, 515},
        {"file with only a Black pawn", 56, {{24, 'P'}}, 510},
        {"file with a White pawn", 56, {{48, 'p'}}, 500},
        {"open file on the seventh row", 8, {}, 535},
        {"seventh row behind its own pawn", 8, {{16, 'p'}}, 520},
    };
    for (const Case& c : cases) {
        Position without = rows("       K", empty, empty, empty, empty, empty, empty, "       k");
        for (const auto& [square, letter] : c.pawns) without[static_cast<size_t>(square)] = letter;
        Position with = without;
        with[static_cast<size_t>(c.rookSquare)] = 'r';
        EXPECT_EQ(score(with) - score(without), c.expected) << c.name;
        // Black's rook in the mirrored positions counts the same against Black.
        EXPECT_EQ(score(colourMirror(without)) - score(colourMirror(with)), c.expected) << c.name << " (Black)";
    }
}

TEST(PlayerEvaluate, PawnStructureTerms) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, char>> pawns;
        int square;
        int32_t expected;
    } cases[] = {
        // e2 alone: table -40, isolated -20; passed (no Black pawn near) + (7 - 6) * 20.
        {"isolated passed pawn", {{52, 'p'}}, 52, -40 - 20 + 20},
        // e7 alone, about to promote: table 20, isolated -20, passed + 6 * 20.
        {"isolated passed pawn on the seventh", {{12, 'p'}}, 12, 20 - 20 + 120},
        // d4 with e3 behind on the next file: d4 is not backward; c and e files hold Black pawns ahead.
        {"supported, not passed", {{35, 'p'}, {44, 'p'}, {18, 'P'}, {20, 'P'}}, 35, 8},
        // e3 with d4 and f4 ahead of it on both sides: backward (-8); Black pawn on e6 blocks.
        {"backward", {{44, 'p'}, {35, 'p'}, {37, 'p'}, {20, 'P'}}, 44, -10 - 8},
        // e2 and e4 on one file: the front pawn counts as doubled.
        {"doubled front pawn", {{52, 'p'}, {36, 'p'}, {11, 'P'}, {13, 'P'}}, 36, 8 - 10 - 20},
    };
    for (const Case& c : cases) {
        Position p = rows("       K", empty, empty, empty, empty, empty, empty, "k       ");
        for (const auto& [square, letter] : c.pawns) p[static_cast<size_t>(square)] = letter;
        EvalScratch scratch;
        evaluate(p.data(), scratch);
        EXPECT_EQ(evalWhitePawn(scratch, c.square), c.expected) << c.name;
        const Position m = colourMirror(p);
        evaluate(m.data(), scratch);
        EXPECT_EQ(evalBlackPawn(scratch, mirrorSquare[c.square]), c.expected) << c.name << " (Black)";
    }
}

// The search's evaluation from piece sets gives the same score and scratch as the one that
// reads the 64 letters.
TEST(PlayerEvaluate, PieceSetsAgreeWithTheLetters) {
    const char* letters = "prnbqkPRNBQK";
    for (const GamePosition& g : randomGamePositions(4, 90)) {
        uint64_t sets[12] = {};
        for (int s = 0; s < 64; ++s)
            for (int i = 0; i < 12; ++i)
                if (g.setup.board[static_cast<size_t>(s)] == letters[i]) sets[i] |= uint64_t{1} << s;
        EvalScratch fromLetters, fromSets;
        EXPECT_EQ(evaluatePieceSets(sets, fromSets), evaluate(g.setup.board.data(), fromLetters)) << g.label;
        for (int side = 1; side <= 2; ++side) {
            for (int f = 0; f < 10; ++f) EXPECT_EQ(fromSets.pawnRow[side][f], fromLetters.pawnRow[side][f]) << g.label;
            EXPECT_EQ(fromSets.pieceMaterial[side], fromLetters.pieceMaterial[side]) << g.label;
            EXPECT_EQ(fromSets.pawnMaterial[side], fromLetters.pawnMaterial[side]) << g.label;
        }
    }
}

// On positions from random games: exchanging the colours negates the score, and en passant
// markers, wherever they stand, change nothing.
TEST(PlayerEvaluate, ColourSymmetryAndMarkers) {
    std::mt19937 rng(5);
    int withMarker = 0;
    for (const GamePosition& g : randomGamePositions(3, 120)) {
        const Position& p = g.setup.board;
        EXPECT_EQ(score(colourMirror(p)), -score(p)) << g.label;
        Position marked = p;
        Position cleared = p;
        for (char& c : cleared)
            if (c == 'e' || c == 'E') c = ' ';
        for (int i = 0; i < 3; ++i) {
            const int s = std::uniform_int_distribution<int>(0, 63)(rng);
            if (marked[static_cast<size_t>(s)] == ' ') marked[static_cast<size_t>(s)] = i % 2 ? 'e' : 'E';
        }
        withMarker += marked != cleared;
        EXPECT_EQ(score(marked), score(cleared)) << g.label;
    }
    EXPECT_GT(withMarker, 100);
}
