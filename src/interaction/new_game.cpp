/*
 * Starts, sets up and leaves games. Requests that abandon the current position stop the search
 * first, and startPlay writes the game header before a search can begin for a side whose
 * playerType is 2.
 */
#include "assets/sound.h"
#include "chess/game_state.h"
#include "interaction/input_steps.h"
#include "platform/random.h"
#include "player/search_thread.h"
#include "record/game_record.h"
#include "records/game_state.h"
#include "records/view_state.h"

void requestNewGame() {
    // The card of a new game is already up: nothing to start afresh.
    if (viewState.setupShown) return;
    stopSearch();
    newGame();
}

void requestExit() {
    stopSearch();
    viewState.fadingOut = 1;
}

// Steps a side from type 1 to type 2, through the levels up to 4, then back: level 4 becomes 5,
// resets to 0 and restores type 1.
void cycleSidePlayer(int16_t side) {
    GameState& g = gameState;
    if (g.playerType[side] == 1) {
        g.playerType[side] = 2;
        return;
    }
    if (++g.computerLevel[side] > 4) {
        g.computerLevel[side] = 0;
        g.playerType[side] = 1;
    }
}

void startPlay() {
    viewState.setupShown = 0;
    playSample(static_cast<int16_t>(soundNewGame + randomChoice(3)), 0, -1, -1, 0, -1);
    writeGameHeader();
    if (gameState.gameOver == 0 && gameState.playerType[gameState.sideToMove] == 2) startSearch();
}
