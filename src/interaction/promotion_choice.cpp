/*
 * Finishes a promotion and reads sideToMove only after playPromotion succeeds, so a refused option
 * starts no search.
 */
#include "interaction/promotion_choice.h"

#include "player/search_thread.h"
#include "game_record/play_move.h"
#include "records/game_state.h"

void choosePromotion(int16_t option) {
    if (!playPromotion(option)) return;
    if (gameState.gameOver == 0 && gameState.playerType[gameState.sideToMove] == playerComputer) startSearch();
}
