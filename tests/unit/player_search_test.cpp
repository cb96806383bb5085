// The search's choices: mates, stalemates, the random draws, castling at the root.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "chess/make_move.h"
#include "chess/movegen.h"
#include "platform/random.h"
#include "support/player_reference.h"

namespace {
const char* empty = "        ";

Position rows(std::initializer_list<const char*> r) {
    std::string all;
    for (const char* row : r) all += row;
    EXPECT_EQ(all.size(), 64u);
    return positionFromRows(all.c_str());
}

SearchSetup setupOf(const Position& board, int16_t side, int16_t level) {
    SearchSetup s;
    s.board = board;
    s.side = side;
    s.level = level;
    return s;
}

std::set<std::pair<int, int>> movesOf(const std::vector<RootMove>& moves) {
    std::set<std::pair<int, int>> out;
    for (const RootMove& m : moves) out.emplace(m.from, m.to);
    return out;
}

// The moves after which the opponent has no legal move at all: mate or stalemate.
std::set<std::pair<int, int>> finishingMoves(const SearchSetup& s, int* mates, int* stalemates) {
    std::set<std::pair<int, int>> out;
    GamePosition g;
    g.setup = s;
    for (const auto& [from, to] : legalGameMoves(g)) {
        GamePosition after = g;
        playGameMove(after, from, to);
        if (!legalGameMoves(after).empty()) continue;
        out.emplace(from, to);
        ++*(isKingAttacked(after.setup.side, after.setup.board) ? mates : stalemates);
    }
    return out;
}

// White: king g6, queen d5; Black: king h8 alone. Queen to d8 or a8 mates, to f7 or e6 stalemates.
const Position queenEnding = rows({"       K", empty, "      k ", "   q    ", empty, empty, empty, empty});
}  // namespace

// Level 1 looks two half-moves ahead: a move that leaves the opponent without a legal move
// scores the bound (mate and stalemate alike), and those moves are exactly the candidates.
TEST(PlayerSearch, MateOrStalemateInOneForEitherSide) {
    struct Case {
        const char* name;
        Position board;
        int16_t side;
        int32_t bound;
    } cases[] = {
        {"White to move", queenEnding, 1, scoreBound},
        {"Black to move", colourMirror(queenEnding), 2, -scoreBound},
    };
    for (const Case& c : cases) {
        for (int16_t level : {1, 2}) {
            const SearchSetup s = setupOf(c.board, c.side, level);
            int mates = 0, stalemates = 0;
            const auto expected = finishingMoves(s, &mates, &stalemates);
            ASSERT_GE(mates, 2) << c.name;
            ASSERT_GE(stalemates, 1) << c.name;
            const RootResult r = searchRoot(s, nullptr, nullptr);
            EXPECT_EQ(movesOf(r.candidates), expected) << c.name << " level " << level;
            EXPECT_EQ(r.best, c.bound) << c.name;
            for (const RootMove& m : r.candidates) EXPECT_EQ(m.score, c.bound) << c.name;
            const RootMove chosen = chooseRootMove(r, level);
            EXPECT_TRUE(expected.count({chosen.from, chosen.to})) << c.name;
        }
    }
}

TEST(PlayerSearch, LevelsOneAndTwoChooseAlike) {
    for (const GamePosition& g : randomGamePositions(17, 24)) {
        SearchSetup s = g.setup;
        s.level = 1;
        const RootResult one = searchRoot(s, nullptr, nullptr);
        s.level = 2;
        const RootResult two = searchRoot(s, nullptr, nullptr);
        ASSERT_EQ(one.candidates.size(), two.candidates.size()) << g.label;
        for (size_t i = 0; i < one.candidates.size(); ++i) {
            EXPECT_EQ(one.candidates[i].from, two.candidates[i].from) << g.label;
            EXPECT_EQ(one.candidates[i].to, two.candidates[i].to) << g.label;
            EXPECT_EQ(one.candidates[i].score, two.candidates[i].score) << g.label;
        }
        seedRandom(99);
        const RootMove a = chooseRootMove(one, 1);
        seedRandom(99);
        const RootMove b = chooseRootMove(two, 2);
        EXPECT_EQ(a.from, b.from) << g.label;
        EXPECT_EQ(a.to, b.to) << g.label;
    }
}

// Level 0 plays any legal move: over many draws each of the 20 opening moves comes up about
// equally often, whatever its score.
TEST(PlayerSearch, LevelZeroPicksEveryLegalMoveAlike) {
    const RootResult r = searchRoot(setupOf(initialPosition(), 1, 0), nullptr, nullptr);
    ASSERT_EQ(r.legalMoves.size(), 20u);
    EXPECT_TRUE(r.candidates.empty());
    seedRandom(20261216);
    std::map<std::pair<int, int>, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const RootMove m = chooseRootMove(r, 0);
        ++counts[{m.from, m.to}];
    }
    EXPECT_EQ(counts.size(), 20u);
    for (const auto& [move, n] : counts) {
        EXPECT_TRUE(movesOf(r.legalMoves).count(move));
        EXPECT_GT(n, 850) << move.first << "-" << move.second;
        EXPECT_LT(n, 1150) << move.first << "-" << move.second;
    }
}

TEST(PlayerSearch, TiesAreDrawnUniformlyAndASingleBestAlwaysWins) {
    RootResult r;
    for (int i = 0; i < 5; ++i) r.legalMoves.push_back(RootMove{static_cast<int16_t>(48 + i), static_cast<int16_t>(40 + i), i});
    r.candidates = {r.legalMoves[1], r.legalMoves[3], r.legalMoves[4]};
    seedRandom(7);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[chooseRootMove(r, 3).from];
    EXPECT_EQ(counts.size(), 3u);
    for (int from : {49, 51, 52}) {
        EXPECT_GT(counts[from], 850) << from;
        EXPECT_LT(counts[from], 1150) << from;
    }
    r.candidates = {r.legalMoves[2]};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(chooseRootMove(r, 4).from, 50);
}

TEST(PlayerSearch, NoLegalMoveGivesNoChoice) {
    // Black king a8, White queen b6: Black to move is stalemated.
    const Position board = rows({"K       ", empty, " q      ", empty, empty, empty, empty, "       k"});
    for (int16_t level : {0, 1, 3}) {
        const RootResult r = searchRoot(setupOf(board, 2, level), nullptr, nullptr);
        EXPECT_TRUE(r.legalMoves.empty());
        EXPECT_TRUE(r.candidates.empty());
        EXPECT_EQ(chooseRootMove(r, level).from, -1);
    }
}

// At the root castling is judged by the other side's targets: a square that only a pawn's
// diagonal reaches does not stop it, an empty square a pawn could advance to does.
TEST(PlayerSearch, RootCastlingFollowsTheTargetMap) {
    struct Case {
        const char* name;
        Position board;
        bool castles;
    } cases[] = {
        {"f1 under a pawn's diagonal", rows({"    K   ", empty, empty, empty, empty, empty, "    P   ", "    k  r"}), true},
        {"g1 in front of a pawn", rows({"    K   ", empty, empty, empty, empty, empty, "      P ", "    k  r"}), false},
        {"a bishop between", rows({"    K   ", empty, empty, empty, empty, empty, empty, "    kb r"}), false},
        {"king in check", rows({"    K   ", empty, empty, empty, "    R   ", empty, empty, "    k  r"}), false},
    };
    for (const Case& c : cases) {
        SearchSetup s = setupOf(c.board, 1, 1);
        s.rights.canCastle[1] = s.rights.kingside[1] = 1;
        const RootResult r = searchRoot(s, nullptr, nullptr);
        EXPECT_EQ(movesOf(r.legalMoves).count({60, 62}) == 1, c.castles) << c.name;
        const ReferenceResult ref = referenceSearch(s);
        EXPECT_EQ(movesOf(r.legalMoves), movesOf(ref.moves)) << c.name;
        // Without the rights the king never goes two squares.
        s.rights.kingside[1] = 0;
        EXPECT_EQ(movesOf(searchRoot(s, nullptr, nullptr).legalMoves).count({60, 62}), 0u) << c.name;
    }
}
