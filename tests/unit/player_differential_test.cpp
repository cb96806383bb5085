// The fast search against the literal full-width reference on positions from random games.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "unit/player_reference.h"

namespace {
std::string describe(const std::vector<RootMove>& moves) {
    std::string s;
    for (const RootMove& m : moves)
        s += std::to_string(m.from) + "-" + std::to_string(m.to) + ":" + std::to_string(m.score) + " ";
    return s;
}

void expectSameCandidates(const GamePosition& g, int16_t level) {
    SearchSetup setup = g.setup;
    setup.level = level;
    const RootResult fast = searchRoot(setup, nullptr, nullptr);
    const ReferenceResult reference = referenceSearch(setup);
    ASSERT_EQ(fast.legalMoves.size(), reference.moves.size()) << g.label;
    for (size_t i = 0; i < fast.legalMoves.size(); ++i) {
        EXPECT_EQ(fast.legalMoves[i].from, reference.moves[i].from) << g.label;
        EXPECT_EQ(fast.legalMoves[i].to, reference.moves[i].to) << g.label;
    }
    if (level == 0) return;
    EXPECT_EQ(describe(fast.candidates), describe(reference.candidates)) << g.label << " level " << level;
    EXPECT_EQ(fast.best, reference.best) << g.label << " level " << level;
}
}  // namespace

TEST(PlayerDifferential, TimingProbe) {
    const std::vector<GamePosition> positions = randomGamePositions(11, 30);
    for (const GamePosition& g : positions) {
        for (int16_t level = 1; level <= 3; ++level) {
            SearchSetup setup = g.setup;
            setup.level = level;
            auto t0 = std::chrono::steady_clock::now();
            const RootResult fast = searchRoot(setup, nullptr, nullptr);
            auto t1 = std::chrono::steady_clock::now();
            const ReferenceResult reference = referenceSearch(setup);
            auto t2 = std::chrono::steady_clock::now();
            std::printf("%s level %d moves %zu fast %.2f ms ref %.2f ms %s\n", g.label.c_str(), level, fast.legalMoves.size(),
                        std::chrono::duration<double, std::milli>(t1 - t0).count(),
                        std::chrono::duration<double, std::milli>(t2 - t1).count(),
                        describe(fast.candidates) == describe(reference.candidates) ? "same" : "DIFFERENT");
        }
    }
}
