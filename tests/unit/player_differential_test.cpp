// The fast search against the literal full-width reference: the same legal moves, and the same
// candidates (moves, order and scores) at every level that scores.
#include <gtest/gtest.h>

#include "unit/player_differential.h"

namespace {
#ifdef ORVANE_PLAYER_SANITIZED
// Instrumented builds run the same comparison on a thinner sample, for memory and undefined
// behaviour rather than for the values.
constexpr int positionCount = 120;
constexpr int deepEvery = 10;
constexpr int16_t cornerLevels = 2;
#else
constexpr int positionCount = 300;
constexpr int deepEvery = 1;
constexpr int16_t cornerLevels = 3;
#endif
}  // namespace

// 300 positions from random games (120 in instrumented builds). Levels 0 to 2 on all of them; level 3, whose reference costs
// about a second in a full middlegame, on every endgame and on every fifth other position.
TEST(PlayerDifferential, RandomGamePositions) {
    const std::vector<GamePosition> positions = randomGamePositions(2026, positionCount);
    int withRights = 0, withMarker = 0, withPromotion = 0, deep = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const GamePosition& g = positions[i];
        withRights += hasCastlingRight(g.setup);
        withMarker += hasMarker(g.setup.board);
        withPromotion += hasPawnAboutToPromote(g.setup.board);
        // Levels 1 and 2 score every root move as well; they are cheap.
        SearchSetup everyMove = g.setup;
        everyMove.scoreEveryMove = true;
        for (int16_t level = 0; level <= 2; ++level) expectSameAsReference(everyMove, level, g.label);
        const bool affordable = g.phase == 2 || i % 5 == 0;
        if (affordable && (i / 3) % deepEvery == 0) {
            expectSameAsReference(g.setup, 3, g.label);
            ++deep;
        }
    }
    // The sample must keep exercising castling, en passant and promotion.
    EXPECT_GE(withRights, positionCount / 10);
    EXPECT_GE(withMarker, positionCount / 10);
    EXPECT_GE(withPromotion, positionCount / 20);
    EXPECT_GE(deep, positionCount / (3 * deepEvery));
}

// Positions built to reach the rules' corners inside the tree, each as given and with the
// colours exchanged.
TEST(PlayerDifferential, RuleCornerPositions) {
    for (const CornerPosition& c : cornerPositions()) {
        for (int16_t level = 1; level <= cornerLevels; ++level) {
            expectSameAsReference(c.setup, level, c.name);
            expectSameAsReference(colourMirrored(c.setup), level, std::string(c.name) + " (colours exchanged)");
        }
    }
}
