// The size of the search's table changes what a search costs, never what it returns: the same
// candidates, scores and best value with the game's table, one sixteen times larger and one
// of sixteen entries (nearly every entry lost to a collision), each used warm across the
// positions as the game uses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/player_differential.h"

namespace {
#ifdef ORVANE_PLAYER_SANITIZED
constexpr int positionCount = 8;
constexpr int deepestEvery = 4;
#else
constexpr int positionCount = 30;
constexpr int deepestEvery = 3;
#endif

struct Searched {
    std::string label;
    std::string candidates;
    int32_t best = 0;
};

// Every level that scores (the deepest on every few positions) with a fresh table of the given
// size, kept warm from one search to the next.
std::vector<Searched> searchAll(const std::vector<SearchSetup>& setups, const std::vector<std::string>& labels,
                                size_t tableEntries) {
    setSearchTableEntries(tableEntries);
    std::vector<Searched> out;
    for (size_t i = 0; i < setups.size(); ++i) {
        for (int16_t level = 1; level <= 4; ++level) {
            if (level == 4 && i % deepestEvery != 0) continue;
            SearchSetup setup = setups[i];
            setup.level = level;
            const RootResult r = searchRoot(setup, nullptr, nullptr);
            out.push_back({labels[i] + " level " + std::to_string(level), describeMoves(r.candidates), r.best});
        }
    }
    return out;
}
}  // namespace

TEST(PlayerTableSize, TheSameMovesWhateverTheTableSize) {
    std::vector<SearchSetup> setups;
    std::vector<std::string> labels;
    for (const GamePosition& g : randomGamePositions(4242, positionCount)) {
        setups.push_back(g.setup);
        labels.push_back(g.label);
    }
    for (const CornerPosition& c : cornerPositions()) {
        setups.push_back(c.setup);
        labels.push_back(c.name);
    }
    const std::vector<Searched> game = searchAll(setups, labels, size_t{1} << 16);
    for (const size_t entries : {size_t{1} << 20, size_t{16}}) {
        SCOPED_TRACE(entries);
        const std::vector<Searched> other = searchAll(setups, labels, entries);
        ASSERT_EQ(other.size(), game.size());
        for (size_t i = 0; i < game.size(); ++i) {
            EXPECT_EQ(other[i].candidates, game[i].candidates) << game[i].label;
            EXPECT_EQ(other[i].best, game[i].best) << game[i].label;
        }
    }
    setSearchTableEntries(size_t{1} << 16);
}
