// Level 4 (six half-moves) against the literal reference, on endgames small enough for the
// reference to finish in seconds. Labelled slow: it takes minutes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "unit/player_differential.h"

namespace {
// Root moves times replies, cubed: about the number of leaves of a six half-move tree.
double treeEstimate(const GamePosition& g) {
    GamePosition other = g;
    other.setup.side = g.setup.side == 1 ? 2 : 1;
    const double mine = static_cast<double>(legalGameMoves(g).size());
    const double theirs = static_cast<double>(legalGameMoves(other).size());
    return mine * theirs * mine * theirs * mine * theirs;
}
}  // namespace

TEST(PlayerDifferentialSlow, LevelFourOnSmallEndgames) {
    int compared = 0;
    for (const GamePosition& g : randomGamePositions(77, 240)) {
        if (g.phase != 2) continue;
        const double estimate = treeEstimate(g);
        if (estimate < 3e6 || estimate > 6e7) continue;
        SearchSetup setup = g.setup;
        setup.scoreEveryMove = true;
        const auto start = std::chrono::steady_clock::now();
        expectSameAsReference(setup, 4, g.label);
        std::printf("%s: estimate %.0f, %.1f s\n", g.label.c_str(), estimate,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (++compared == 6) break;
    }
    EXPECT_EQ(compared, 6);
}

TEST(PlayerDifferentialSlow, LevelFourOnSmallCornerPositions) {
    for (const CornerPosition& c : cornerPositions()) {
        const std::string name = c.name;
        if (name != "bare endgame" && name != "king right without rook rights") continue;
        expectSameAsReference(c.setup, 4, name);
        expectSameAsReference(colourMirrored(c.setup), 4, name + " (colours exchanged)");
    }
}

// The opening position: some hundred million leaves for the reference.
TEST(PlayerDifferentialSlow, LevelFourFromTheStart) {
    SearchSetup setup;
    setup.board = initialPosition();
    setup.side = 1;
    for (int s = 1; s <= 2; ++s) setup.rights.canCastle[s] = setup.rights.kingside[s] = setup.rights.queenside[s] = 1;
    setup.scoreEveryMove = true;
    expectSameAsReference(setup, 4, "initial position");
}
