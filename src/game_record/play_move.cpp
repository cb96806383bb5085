#include "game_record/play_move.h"

#include <cstring>

#include "game_record/game_clock.h"
#include "game_record/game_record.h"
#include "game_record/move_comment.h"
#include "game_record/move_list.h"
#include "game_record/takeback.h"
#include "records/analysis_state.h"
#include "records/clock_settings.h"
#include "records/game_state.h"
#include "records/move_history.h"
#include "records/view_state.h"

namespace {
// The move is complete: the mover's increment, then its line with the mover's time.
void recordMove(int16_t mover) {
    addIncrement(mover);
    const GameState& g = gameState;
    const std::string clock = clocksInUse(clockSettings) ? clockCommentPart(viewState.clockMs[sideIndex(mover)]) : "";
    // A hint shown in the position the move was made from is said on the move.
    const AnalysisState& a = analysisState;
    const bool hinted =
        a.hintGame == g.gameNumber && a.hintPly >= 0 && a.hintPly + 1 == static_cast<int32_t>(moveHistory.size());
    writeRecordLine(moveComment({clock, hinted ? "hint" : ""}));
    appendMoveList(mover);
}
}  // namespace

MoveOutcome playMove(const Move& move) {
    const int16_t mover = gameState.sideToMove;
    rememberBeforeMove();
    MoveOutcome outcome = makeMove(move);
    if (outcome == MoveOutcome::Rejected) forgetRejectedMove();
    if (outcome == MoveOutcome::Finished) recordMove(mover);
    if (outcome == MoveOutcome::AwaitingPromotion && move.promotion != 0) {
        // The piece is named: no chooser. The board shown keeps the pawn gliding in.
        ViewState& v = viewState;
        char shownBoard[64];
        std::memcpy(shownBoard, v.displayBoard, sizeof shownBoard);
        if (playPromotion(move.promotion)) outcome = MoveOutcome::Finished;
        std::memcpy(v.displayBoard, shownBoard, sizeof shownBoard);
        if (outcome == MoveOutcome::Finished) v.promotionPending = v.promotionShown = 0;
    }
    return outcome;
}

MoveOutcome playMove() { return playMove({viewState.selectedSquare, viewState.pickedSquare, 0}); }

bool playPromotion(int16_t option) {
    const int16_t mover = gameState.sideToMove;
    if (!completePromotion(option)) return false;
    recordMove(mover);
    return true;
}
