// The search thread: the hand-over to the main loop, the stop, the private copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <set>
#include <thread>

#include "chess/castle_rights.h"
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

// The process's threads by id.
std::set<int> threadIds() {
    std::set<int> ids;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ids.insert(std::atoi(entry->d_name));
        closedir(dir);
    }
    return ids;
}

// None of these threads is listed any more. Once stopSearch has joined a thread the kernel may
// still list it for a moment while it finishes its exit, so this is waited for.
bool threadsGone(const std::set<int>& started) {
    for (int i = 0; i < 1000; ++i) {
        bool listed = false;
        for (int id : threadIds()) listed = listed || started.count(id) > 0;
        if (!listed) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Each level's search is stopped as soon as it runs, the deepest once it has visited a quarter
// of the nodes its full search visits, surely mid-search: the stop ends it there, whatever the
// machine's speed (it does not wait for the search to run out), leaves no thread and
// publishes nothing.
TEST(PlayerSearchThread, StoppingReturnsAtOnceAndPublishesNothing) {
    // One search comes and goes first: a sanitizer starts a thread of its own with the first.
    computerGame(crowded, 2, 0);
    startSearch();
    ASSERT_TRUE(waitForSearch(30));
    stopSearch();
    computerGame(crowded, 2, 4);
    SearchSetup deepest;
    deepest.board = gameState.board;
    deepest.side = 2;
    deepest.rights = castleRightsOf(gameState);
    deepest.level = 4;
    clearSearchTable();
    std::atomic<int32_t> fullNodes{0};
    ASSERT_FALSE(searchRoot(deepest, nullptr, &fullNodes).candidates.empty());

    for (int16_t level = 0; level <= 4; ++level) {
        computerGame(crowded, 2, level);
        clearSearchTable();
        const std::set<int> before = threadIds();
        startSearch();
        EXPECT_TRUE(searchThreadActive());
        std::set<int> started;
        for (int id : threadIds())
            if (!before.count(id)) started.insert(id);
        if (level == 4) {
            while (searchHandOver.searchNodes.load() < fullNodes.load() / 4 && searchHandOver.searchDone.load() == 0)
                std::this_thread::yield();
        }
        const bool finished = searchHandOver.searchDone.load() == 1;
        stopSearch();
        if (level == 4) {
            ASSERT_FALSE(finished) << "the level-5 search ended before a quarter of its " << fullNodes.load() << " nodes";
            // The stop flag is read every few thousand nodes.
            EXPECT_LT(searchHandOver.searchNodes.load(), fullNodes.load() / 2);
        }
        EXPECT_FALSE(searchThreadActive());
        EXPECT_TRUE(threadsGone(started)) << "level " << level;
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
