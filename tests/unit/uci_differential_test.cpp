// The engine's Skill 1..5 against the game's levels 1..5: from the same position and the same
// random numbers, the game's computer (its search thread, as the main loop starts it) and the
// engine choose the same move and use up the same draws.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "chess/fen.h"
#include "chess/make_move.h"
#include "chess/position.h"
#include "platform/random.h"
#include "player/search_thread.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"
#include "uci/uci_moves.h"
#include "uci/uci_think.h"

namespace {

// Positions along random games, every fifth ply, while the game goes on.
std::vector<RulesState> gamePositions(uint32_t seed, int games, int plies) {
    std::mt19937 rng(seed);
    std::vector<RulesState> positions;
    for (int g = 0; g < games; ++g) {
        RulesState s = standardStartState();
        for (int ply = 0; ply < plies; ++ply) {
            const std::vector<UciMove> moves = acceptedMoves(s);
            if (moves.empty()) break;
            if (ply % 5 == 4) positions.push_back(s);
            UciMove m = moves[rng() % moves.size()];
            if (promotes(s.board, m.from, m.to)) m.promotion = 4;
            if (!playUciMove(s, m)) {
                ADD_FAILURE() << "an accepted move was refused";
                break;
            }
        }
    }
    return positions;
}

// The game's move: the game record set to the position, the search started and collected as
// the main loop does.
std::string gameMove(const RulesState& state, int16_t level) {
    storeRulesState(state, gameState);
    gameState.playerType[1] = gameState.playerType[2] = playerComputer;
    gameState.computerLevel[1] = gameState.computerLevel[2] = level;
    startSearch();
    while (searchHandOver.searchDone.load(std::memory_order_acquire) != 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    joinFinishedSearch();
    if (searchHandOver.searchNoMove.load(std::memory_order_relaxed) != 0) return "0000";
    return uciMoveText(state.board, searchHandOver.searchFrom.load(), searchHandOver.searchTo.load());
}

bool offersNonStandardCastling(const RulesState& state) {
    for (const UciMove& m : acceptedMoves(state))
        if (castlesPastPawnGuard(state, m.from, m.to)) return true;
    return false;
}

TEST(UciDifferential, SkillLevelsChooseAsTheGamesLevels) {
    const std::vector<RulesState> all = gamePositions(20270104u, 6, 80);
    for (int16_t level = 0; level <= 4; ++level) {
        // The deepest level costs most: fewer of its positions.
        const size_t count = level == 4 ? 10 : all.size();
        for (size_t i = 0; i < count && i < all.size(); ++i) {
            const RulesState& state = all[i];
            const uint32_t seed = 1000u + static_cast<uint32_t>(i * 7 + level);
            seedRandom(seed);
            const std::string game = gameMove(state, level);
            const int gameNext = nextRandom();

            seedRandom(seed);
            std::atomic<bool> stop{false};
            const std::string engine = think(state, static_cast<int16_t>(level + 1), GoLimits{}, stop, [](const ThinkReport&) {});
            const int engineNext = nextRandom();

            if (offersNonStandardCastling(state)) {
                // The one rule the engine does not share with the game: it never castles across
                // a square an enemy pawn covers, so its choice may differ here.
                UciMove m;
                ASSERT_TRUE(parseUciMove(engine, m));
                EXPECT_FALSE(castlesPastPawnGuard(state, m.from, m.to));
                continue;
            }
            EXPECT_EQ(engine, game) << "level " << level + 1 << ", position " << i;
            EXPECT_EQ(engineNext, gameNext) << "the draws used, level " << level + 1 << ", position " << i;
        }
    }
}

// A position where the game castles across a square only a pawn covers: the engine leaves
// that move out, at every skill, and plays on.
TEST(UciDifferential, EngineNeverCastlesPastAPawnGuard) {
    RulesState state = standardStartState();
    // White: king e1, rook h1, pawn a2; Black: king e8 and a pawn on e2, whose capture diagonal
    // (and nothing else) covers f1, the square the king crosses.
    state.board.fill(' ');
    auto put = [&](const char* square, char letter) { state.board[(8 - (square[1] - '0')) * 8 + (square[0] - 'a')] = letter; };
    put("e1", 'k');
    put("h1", 'r');
    put("a2", 'p');
    put("e8", 'K');
    put("e2", 'P');
    state.rights = {};
    state.rights.canCastle[1] = state.rights.kingside[1] = 1;
    ASSERT_TRUE(offersNonStandardCastling(state));
    for (int16_t skill = 1; skill <= timedSkill; ++skill) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            std::atomic<bool> stop{false};
            GoLimits limits;
            limits.depth = 3;
            const std::string move = think(state, skill, limits, stop, [](const ThinkReport&) {});
            EXPECT_NE(move, "e1g1") << "skill " << skill;
            UciMove m;
            ASSERT_TRUE(parseUciMove(move, m));
            bool legal = false;
            for (const UciMove& a : acceptedMoves(state)) legal |= a.from == m.from && a.to == m.to;
            EXPECT_TRUE(legal) << move;
        }
    }
}

}  // namespace
