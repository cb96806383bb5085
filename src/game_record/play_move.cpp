#include "game_record/play_move.h"

#include "game_record/game_clock.h"
#include "game_record/game_record.h"
#include "game_record/move_comment.h"
#include "game_record/move_list.h"
#include "game_record/takeback.h"
#include "records/clock_settings.h"
#include "records/game_state.h"
#include "records/view_state.h"

namespace {
// The move is complete: the mover's increment, then its line with the mover's time.
void recordMove(int16_t mover) {
    addIncrement(mover);
    std::vector<std::string> comment;
    if (clocksInUse(clockSettings)) comment.push_back(clockCommentPart(viewState.clockMs[sideIndex(mover)]));
    writeRecordLine(moveComment(comment));
    appendMoveList(mover);
}
}  // namespace

MoveOutcome playMove() {
    const int16_t mover = gameState.sideToMove;
    rememberBeforeMove();
    const MoveOutcome outcome = makeMove();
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
