/*
 * Passes the chosen option to playPromotion and, once accepted, calls startThinking.
 */
#include "interaction/promotion_choice.h"

#include "engine_player/engine_player.h"
#include "game_record/play_move.h"
#include "records/game_state.h"

void choosePromotion(int16_t option) {
    if (!playPromotion(option)) return;
    startThinking();
}
