#include "player/search_thread.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "chess/game_state.h"
#include "chess/make_move.h"
#include "player/search.h"
#include "render/view_state.h"

namespace {
std::mutex threadMutex;
std::thread searchThread;
std::atomic<bool> stopRequested{false};

void searchThreadMain(SearchSetup setup) {
    const RootResult result = searchRoot(setup, &stopRequested, &gameState.searchNodes);
    if (result.stopped) return;
    const RootMove chosen = chooseRootMove(result, setup.level);
    if (chosen.from < 0) {
        gameState.searchNoMove.store(1, std::memory_order_relaxed);
    } else {
        gameState.searchFrom.store(chosen.from, std::memory_order_relaxed);
        gameState.searchTo.store(chosen.to, std::memory_order_relaxed);
    }
    gameState.searchDone.store(1, std::memory_order_release);
}

// Caller holds threadMutex.
void stopLocked() {
    if (!searchThread.joinable()) return;
    stopRequested.store(true, std::memory_order_relaxed);
    searchThread.join();
    stopRequested.store(false, std::memory_order_relaxed);
    gameState.searchDone.store(0, std::memory_order_relaxed);
}

// A search still running when the process ends is stopped before the globals it uses go away.
struct StopAtExit {
    ~StopAtExit() { stopSearch(); }
} stopAtExit;
}  // namespace

void startSearch() {
    std::lock_guard<std::mutex> lock(threadMutex);
    stopLocked();
    SearchSetup setup;
    setup.board = gameState.board;
    setup.side = gameState.sideToMove;
    setup.rights = rightsFromGame();
    setup.level = gameState.computerLevel[setup.side == 2 ? 2 : 1];
    gameState.searchNodes.store(0, std::memory_order_relaxed);
    gameState.searchNoMove.store(0, std::memory_order_relaxed);
    gameState.searchDone.store(0, std::memory_order_relaxed);
    searchThread = std::thread(searchThreadMain, setup);
}

void stopSearch() {
    std::lock_guard<std::mutex> lock(threadMutex);
    stopLocked();
}

void collectSearchResult() {
    std::lock_guard<std::mutex> lock(threadMutex);
    GameState& g = gameState;
    if (g.gameOver != 0 || g.playerType[g.sideToMove == 2 ? 2 : 1] != 2) return;
    if (g.searchDone.load(std::memory_order_acquire) != 1) return;
    if (searchThread.joinable()) searchThread.join();
    g.searchDone.store(0, std::memory_order_relaxed);
    if (g.searchNoMove.load(std::memory_order_relaxed) != 0) return;
    viewState.pickedSquare = g.searchTo.load(std::memory_order_relaxed);
    viewState.selectedSquare = g.searchFrom.load(std::memory_order_relaxed);
    makeMove();
}

bool searchThreadActive() {
    std::lock_guard<std::mutex> lock(threadMutex);
    return searchThread.joinable();
}
