// The search thread: the hand-over to the main loop, the stop, the private copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <set>
#include <thread>

#include "chess/make_move.h"
#include "interaction/promotion_choice.h"
#include "player/search.h"
#include "player/search_thread.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"
#include "shell/computer_move.h"
#include "support/player_reference.h"
#include "unit/chess_test_support.h"

namespace {
using Clock = std::chrono::steady_clock;

const char* empty = "        ";

Position rows(std::initializer_list<const char*> r) {
    std::string all;
    for (const char* row : r) all += row;
    return positionFromRows(all.c_str());
}

// White: king g6, queen d5; Black: king h8.
const Position queenEnding = rows({"       K", empty, "      k ", "   q    ", empty, empty, empty, empty});

// Kings and five queens a side behind a locked wall of pawns: many moves of equal value, one of
// the longer searches at level 5.
const Position crowded = rows({"QQK  Q  ", "   Q  Q ", empty, "P P P P ", "pPpPpPpP", " p p p p", " q  q   ", "  qq k q"});

void computerGame(const Position& board, int16_t side, int16_t level) {
    setUpGame(board, side);
    gameState.playerType[1] = gameState.playerType[2] = 2;
    gameState.computerLevel[1] = gameState.computerLevel[2] = level;
}

bool waitForSearch(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (searchHandOver.searchDone.load(std::memory_order_acquire) == 1) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

int threadCount() {
    int n = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir)) n += entry->d_name[0] != '.';
        closedir(dir);
    }
    return n;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::set<std::pair<int, int>> finishingMoves(const Position& board, int16_t side) {
    std::set<std::pair<int, int>> out;
    GamePosition g;
    g.setup.board = board;
    g.setup.side = side;
    for (const auto& [from, to] : legalGameMoves(g)) {
        GamePosition after = g;
        playGameMove(after, from, to);
        if (legalGameMoves(after).empty()) out.emplace(from, to);
    }
    return out;
}
}  // namespace

// Even the longer level-5 searches end within a few hundred milliseconds here, so the deepest
// one is stopped at a quarter of its own measured length (at most 100 ms), surely mid-search.
TEST(PlayerSearchThread, StoppingReturnsAtOnceAndPublishesNothing) {
    SearchSetup deepest;
    deepest.board = crowded;
    deepest.side = 2;
    deepest.level = 4;
    clearSearchTable();
    const auto timed = Clock::now();
    ASSERT_FALSE(searchRoot(deepest, nullptr, nullptr).candidates.empty());
    const double fullLength = millisecondsSince(timed);
    const auto deepestStopAfter = std::chrono::duration<double, std::milli>(std::min(100.0, fullLength / 4));

    // The count of threads once one search has come and gone (a sanitizer may add its own).
    computerGame(crowded, 2, 0);
    startSearch();
    ASSERT_TRUE(waitForSearch(30));
    stopSearch();
    const int threadsBetweenSearches = threadCount();
    for (int16_t level = 0; level <= 4; ++level) {
        computerGame(crowded, 2, level);
        clearSearchTable();
        startSearch();
        EXPECT_TRUE(searchThreadActive());
        if (level == 4) {
            std::this_thread::sleep_for(deepestStopAfter);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool finished = searchHandOver.searchDone.load() == 1;
        const auto start = Clock::now();
        stopSearch();
        const double took = millisecondsSince(start);
        if (level == 4) {
            ASSERT_FALSE(finished) << "the level-5 search must still be running when it is stopped; a full search took "
                                   << fullLength << " ms";
            EXPECT_GT(searchHandOver.searchNodes.load(), 0);
        }
        // The stop flag is read every few thousand nodes, so a stop takes a few milliseconds; the
        // bound leaves room for a loaded machine or a sanitizer build and still catches a stop
        // that waits for the search to run out (the level-5 search runs for fullLength).
        EXPECT_LT(took, 500.0) << "level " << level;
        if (level == 4) {
            EXPECT_LT(took, fullLength / 2) << "a full search took " << fullLength << " ms";
        }
        EXPECT_FALSE(searchThreadActive());
        EXPECT_EQ(threadCount(), threadsBetweenSearches) << "level " << level;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(searchHandOver.searchDone.load(), 0) << "level " << level;
    }
}

TEST(PlayerSearchThread, TheMainLoopPlaysTheFinishedSearch) {
    computerGame(queenEnding, 1, 1);
    const auto finishing = finishingMoves(queenEnding, 1);
    startSearch();
    ASSERT_TRUE(waitForSearch(30));
    EXPECT_EQ(searchHandOver.searchNoMove.load(), 0);
    const int from = searchHandOver.searchFrom.load();
    const int to = searchHandOver.searchTo.load();
    EXPECT_TRUE(finishing.count({from, to})) << from << "-" << to;
    EXPECT_GT(searchHandOver.searchNodes.load(), 0);

    const char mover = gameState.board[static_cast<size_t>(from)];
    handOverSearch();
    EXPECT_EQ(searchHandOver.searchDone.load(), 0);
    EXPECT_FALSE(searchThreadActive());
    EXPECT_EQ(gameState.board[static_cast<size_t>(from)], ' ');
    EXPECT_EQ(gameState.board[static_cast<size_t>(to)], mover);
    EXPECT_EQ(gameState.sideToMove, 2);
}

// A published move waits while the game is over or a human is to move.
TEST(PlayerSearchThread, TheHandOverWaitsForTheComputersTurn) {
    struct Case {
        const char* name;
        int16_t gameOver;
        int16_t playerType;
    } cases[] = {{"game over", 1, 2}, {"human to move", 0, 1}};
    for (const Case& c : cases) {
        computerGame(queenEnding, 1, 1);
        startSearch();
        ASSERT_TRUE(waitForSearch(30)) << c.name;
        gameState.gameOver = c.gameOver;
        gameState.playerType[1] = c.playerType;
        const Position before = gameState.board;
        handOverSearch();
        EXPECT_EQ(searchHandOver.searchDone.load(), 1) << c.name;
        EXPECT_EQ(gameState.board, before) << c.name;
        gameState.gameOver = 0;
        gameState.playerType[1] = 2;
        handOverSearch();
        EXPECT_EQ(searchHandOver.searchDone.load(), 0) << c.name;
        EXPECT_NE(gameState.board, before) << c.name;
    }
}

TEST(PlayerSearchThread, NoLegalMoveIsReportedAndNothingIsPlayed) {
    // Black king a8, White queen b6: Black to move is stalemated.
    const Position board = rows({"K       ", empty, " q      ", empty, empty, empty, empty, "       k"});
    computerGame(board, 2, 2);
    startSearch();
    ASSERT_TRUE(waitForSearch(30));
    EXPECT_EQ(searchHandOver.searchNoMove.load(), 1);
    handOverSearch();
    EXPECT_EQ(searchHandOver.searchDone.load(), 0);
    EXPECT_EQ(gameState.board, board);
    EXPECT_EQ(gameState.sideToMove, 2);
}

// The search works on the position it was started with, whatever happens to the game's board.
TEST(PlayerSearchThread, TheSearchWorksOnItsOwnCopy) {
    computerGame(queenEnding, 1, 2);
    const auto finishing = finishingMoves(queenEnding, 1);
    startSearch();
    gameState.board = initialPosition();
    gameState.sideToMove = 2;
    ASSERT_TRUE(waitForSearch(30));
    EXPECT_TRUE(finishing.count({searchHandOver.searchFrom.load(), searchHandOver.searchTo.load()}));
    stopSearch();
}

// A human's promotion, once the piece is chosen, starts the computer's search for the reply.
TEST(PlayerSearchThread, ChoosingThePromotionStartsTheComputersReply) {
    const Position board = rows({"       K", "  p     ", empty, empty, empty, empty, "      P ", "k       "});
    setUpGame(board, 1);
    gameState.playerType[1] = 1;
    gameState.playerType[2] = 2;
    gameState.computerLevel[2] = 1;
    play(10, 2);
    ASSERT_EQ(viewState.promotionPending, 1);
    // What the frame does when the glide ends: the chooser replaces the pending flag.
    viewState.promotionPending = 0;
    viewState.promotionShown = 1;
    EXPECT_FALSE(searchThreadActive());
    choosePromotion(4);
    EXPECT_EQ(gameState.board[2], 'q');
    EXPECT_EQ(gameState.sideToMove, 2);
    EXPECT_TRUE(searchThreadActive());
    ASSERT_TRUE(waitForSearch(30));
    handOverSearch();
    EXPECT_EQ(gameState.sideToMove, 1);
    EXPECT_FALSE(searchThreadActive());
}
