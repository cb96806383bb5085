// The hint: the timed search's move for the human to move, found off the main thread.
#include "analysis/analysis_worker.h"
#include "chess/make_move.h"
#include "interaction/analysis_commands.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/move_history.h"
#include "records/view_state.h"
#include "replay/replay_state.h"

namespace {
// A hint is worth a short wait: a few plies deeper than the strongest level's own search.
constexpr int64_t hintMs = 1500;

AnalysisWorker& hintWorker() {
    static AnalysisWorker worker;
    return worker;
}

bool hintAllowed() {
    const ViewState& v = viewState;
    const GameState& g = gameState;
    return !v.titleShown && !v.setupShown && !v.promotionShown && !v.promotionPending && !v.fadingOut &&
           !v.liveScene.pieceMoving && !appState.replaying && !replayState.chooserShown && g.gameOver == 0 &&
           g.playerType[g.sideToMove] == playerHuman;
}

bool hintActive() { return analysisState.hintThinking || analysisState.hintFrom != noSquare; }

// The position the hint was asked in is no longer on the board.
bool hintPositionGone() {
    const AnalysisState& a = analysisState;
    return a.hintGame != gameState.gameNumber || a.hintPly != static_cast<int32_t>(moveHistory.size()) ||
           appState.replaying || viewState.setupShown;
}
}  // namespace

void requestHint() {
    if (!hintAllowed()) return;
    stopHint(true);
    AnalysisState& a = analysisState;
    a.hintGame = gameState.gameNumber;
    a.hintPly = static_cast<int32_t>(moveHistory.size());
    a.hintThinking = 1;
    hintWorker().start({rulesStateOf(gameState)}, hintMs);
}

void stopHint(bool forget) {
    hintWorker().stop();
    AnalysisState& a = analysisState;
    a.hintFrom = a.hintTo = noSquare;
    a.hintThinking = 0;
    if (forget) {
        a.hintGame = -1;
        a.hintPly = -1;
    }
}

void updateHint() {
    if (!hintActive()) return;
    if (hintPositionGone()) {
        stopHint(false);
        return;
    }
    AnalysisState& a = analysisState;
    std::vector<PositionAnalysis> found;
    if (!a.hintThinking || !hintWorker().takeResults(found) || found.empty()) return;
    if (found[0].eval.kind == EvalKind::None && hintWorker().running()) return;
    a.hintThinking = 0;
    a.hintFrom = found[0].best.from;
    a.hintTo = found[0].best.to;
}

void stopAllAnalysis() {
    stopHint(true);
    stopReplayAnalysis();
}
