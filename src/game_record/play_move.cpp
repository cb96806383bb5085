#include "game_record/play_move.h"

#include "game_record/game_record.h"
#include "game_record/move_list.h"
#include "game_record/takeback.h"
#include "records/game_state.h"

namespace {
void recordMove(int16_t mover) {
    writeRecordLine();
    appendMoveList(mover);
}
}  // namespace

MoveOutcome playMove(PromotionChoice playerPromotion) {
    const int16_t mover = gameState.sideToMove;
    rememberBeforeMove();
    const MoveOutcome outcome = makeMove(playerPromotion);
    if (outcome == MoveOutcome::Rejected) forgetRejectedMove();
    if (outcome == MoveOutcome::Finished) recordMove(mover);
    return outcome;
}

bool playPromotion(int16_t option) {
    const int16_t mover = gameState.sideToMove;
    if (!completePromotion(option)) return false;
    recordMove(mover);
    return true;
}
