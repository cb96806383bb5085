/*
 * Runs one computer move search at a time on a background thread and passes its outcome through
 * the atomics of searchHandOver. Starting first ends and joins any earlier thread, then resets the
 * hand-over and launches. A finished thread stays joinable until it is stopped or joined.
 */
#include "player/search_thread.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "player/search.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"

namespace {
std::mutex threadMutex;
std::thread searchThread;
std::atomic<bool> stopRequested{false};

void searchThreadMain(SearchSetup setup) {
    const RootResult result = searchRoot(setup, &stopRequested, &searchHandOver.searchNodes);
    // A stopped search leaves searchDone at 0, so its partial result is not taken for a move.
    if (result.stopped) return;
    const RootMove chosen = chooseRootMove(result, setup.level);
    if (chosen.from < 0) {
        searchHandOver.searchNoMove.store(1, std::memory_order_relaxed);
    } else {
        searchHandOver.searchFrom.store(chosen.from, std::memory_order_relaxed);
        searchHandOver.searchTo.store(chosen.to, std::memory_order_relaxed);
    }
    searchHandOver.searchDone.store(1, std::memory_order_release);
}

// Caller holds threadMutex.
void stopLocked() {
    if (!searchThread.joinable()) return;
    stopRequested.store(true, std::memory_order_relaxed);
    searchThread.join();
    // Cleared only after the join: earlier, the running search could miss the request.
    stopRequested.store(false, std::memory_order_relaxed);
    // The search may have published before it saw the flag; after the join no late store can set
    // this again.
    searchHandOver.searchDone.store(0, std::memory_order_relaxed);
}

// A search still running when the process ends is stopped before the globals it uses go away.
struct StopAtExit {
    ~StopAtExit() { stopSearch(); }
} stopAtExit;
}  // namespace

void startSearch() {
    std::lock_guard<std::mutex> lock(threadMutex);
    // Assigning to a std::thread that is still joinable terminates the process, even if its
    // function has returned.
    stopLocked();
    SearchSetup setup;
    setup.board = gameState.board;
    setup.side = gameState.sideToMove;
    setup.rights = rightsFromGame();
    setup.level = gameState.computerLevel[sideIndex(setup.side)];
    searchHandOver.searchNodes.store(0, std::memory_order_relaxed);
    searchHandOver.searchNoMove.store(0, std::memory_order_relaxed);
    searchHandOver.searchDone.store(0, std::memory_order_relaxed);
    searchThread = std::thread(searchThreadMain, setup);
}

void stopSearch() {
    std::lock_guard<std::mutex> lock(threadMutex);
    stopLocked();
}

void joinFinishedSearch() {
    std::lock_guard<std::mutex> lock(threadMutex);
    // Blocks if the search is still running, and leaves searchDone set, unlike stopLocked.
    if (searchThread.joinable()) searchThread.join();
}

bool searchThreadActive() {
    std::lock_guard<std::mutex> lock(threadMutex);
    return searchThread.joinable();
}
