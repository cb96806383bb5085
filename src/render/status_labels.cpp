/*
 * Picks the title bar's label texts from the parity of the second and the game's state, and the
 * note shown when recording has failed.
 */
#include "render/status_labels.h"

#include "records/app_state.h"
#include "records/game_state.h"

StatusLabels statusLabelsAt(int64_t calendarSeconds) {
    if (calendarSeconds % 2 != 0) return {"White", "Black"};
    if (gameState.gameOver == 0)
        return {gameState.inCheck[1] ? "Check" : "White", gameState.inCheck[2] ? "Check" : "Black"};
    // On result 0 side 1's label alternates White and Wins while side 2's stays Black.
    switch (gameState.gameResult) {
    case 0: return {"Wins", "Black"};
    case 1: return {"White", "Wins"};
    case 2: return {"Draw", "Draw"};
    default: return {nullptr, nullptr};
    }
}

const char* recordNote() { return appState.recordFailed ? "Games are not being recorded" : nullptr; }
