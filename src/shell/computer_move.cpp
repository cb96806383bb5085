// Collecting the computer's move from its search thread and playing it.
#include "shell/computer_move.h"

#include "player/search_thread.h"
#include "game_record/play_move.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"

// Called once a pass from the main loop, so each early return just means trying again on the next
// pass.
void handOverSearch() {
    GameState& g = gameState;
    if (g.gameOver != 0 || g.playerType[sideIndex(g.sideToMove)] != playerComputer) return;
    if (searchHandOver.searchDone.load(std::memory_order_acquire) != 1) return;
    // Once the thread is joined, nothing can still be writing the move, so the relaxed loads below
    // are enough.
    joinFinishedSearch();
    // Cleared before the no-move test: otherwise a search without a move would be joined again on
    // the next pass.
    searchHandOver.searchDone.store(0, std::memory_order_relaxed);
    if (searchHandOver.searchNoMove.load(std::memory_order_relaxed) != 0) return;
    playComputerMove({searchHandOver.searchFrom.load(std::memory_order_relaxed),
                      searchHandOver.searchTo.load(std::memory_order_relaxed), 0});
}

void playComputerMove(const Move& move) { playMove(move); }
