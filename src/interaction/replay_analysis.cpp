// The analysis of the game being replayed: every position in the background, or the
// evaluations its file gives; the graph, the marks and the better move follow from them.
#include "analysis/analysed_pgn.h"
#include "analysis/analysis_worker.h"
#include "analysis/game_positions.h"
#include "analysis/game_verdicts.h"
#include "chess/movegen.h"
#include "interaction/analysis_commands.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "replay/replay_state.h"
#include "uci/uci_moves.h"

namespace {
// A fixed budget a position: a 40-move game is analysed in about half a minute.
constexpr int64_t replayAnalysisMs = 300;

struct ReplayAnalysis {
    AnalysisWorker worker;
    uint32_t gameSerial = 0;                 // the replay these belong to
    std::vector<RulesState> positions;
    std::vector<PositionAnalysis> results;   // the cache: one per position, kept while the game stays open
};

ReplayAnalysis& replayAnalysis() {
    static ReplayAnalysis analysis;
    return analysis;
}

void publish() {
    const ReplayAnalysis& r = replayAnalysis();
    AnalysisState& a = analysisState;
    const size_t n = r.positions.size();
    a.evalKnown.assign(n, 0);
    a.graphHeight.assign(n, 0.0f);
    a.mark.assign(n, 0);
    a.betterFrom.assign(n, noSquare);
    a.betterTo.assign(n, noSquare);
    bool any = false;
    for (size_t i = 0; i < n && i < r.results.size(); ++i) {
        const PositionAnalysis& p = r.results[i];
        if (p.eval.kind == EvalKind::None) continue;
        any = true;
        a.evalKnown[i] = 1;
        a.graphHeight[i] = graphHeight(p.eval);
        a.betterFrom[i] = p.best.from;
        a.betterTo[i] = p.best.to;
    }
    const std::vector<MoveVerdict> verdicts = verdictsOfGame(r.positions, r.results);
    for (size_t i = 0; i < verdicts.size(); ++i) a.mark[i + 1] = static_cast<int8_t>(verdicts[i].mark);
    a.graphShown = any ? 1 : 0;
    ++a.generation;
}

void forget() {
    ReplayAnalysis& r = replayAnalysis();
    r.worker.stop();
    r.positions.clear();
    r.results.clear();
    AnalysisState& a = analysisState;
    a.replayAnalysing = 0;
    a.graphShown = 0;
    a.evalKnown.clear();
    a.graphHeight.clear();
    a.mark.clear();
    a.betterFrom.clear();
    a.betterTo.clear();
    a.hintFrom = a.hintTo = noSquare;
    ++a.generation;
}

// A new replay: its positions, and what its file says of them. A position without a move is
// the rules' to judge, so it needs no comment.
void takeNewGame() {
    forget();
    ReplayAnalysis& r = replayAnalysis();
    const PgnGame& game = replayState.game;
    r.gameSerial = replayState.gameSerial;
    r.positions = positionsOfGame(game);
    r.results.assign(r.positions.size(), PositionAnalysis{});
    for (size_t i = 0; i < r.positions.size(); ++i) {
        const std::string& comment = i == 0 ? game.startComment : game.moves[i - 1].comment;
        readEvalComment(comment, r.results[i].eval);
        // A marked move's comment names the better move, found in the position before it.
        if (i > 0) readBetterMove(comment, r.positions[i - 1], r.results[i - 1].best);
        const RulesState& s = r.positions[i];
        if (acceptedMoves(s).empty())
            r.results[i].eval = isKingAttacked(s.sideToMove, s.board) ? matedNow(s.sideToMove != sideBlack) : centipawns(0);
    }
    publish();
    // Only the rules' verdicts: nothing the file says.
    bool fromFile = false;
    for (size_t i = 0; i < r.positions.size(); ++i)
        fromFile = fromFile || (i == 0 ? game.startComment : game.moves[i - 1].comment).find("[%eval") != std::string::npos;
    if (!fromFile) analysisState.graphShown = 0;
}

// The better move of the move shown, when it was marked: its squares as the hint.
void showBetterMove() {
    AnalysisState& a = analysisState;
    const int ply = replayState.plyShown;
    int16_t from = noSquare, to = noSquare;
    if (ply > 0 && static_cast<size_t>(ply) < a.mark.size() && a.mark[static_cast<size_t>(ply)] != 0) {
        from = a.betterFrom[static_cast<size_t>(ply - 1)];
        to = a.betterTo[static_cast<size_t>(ply - 1)];
    }
    a.hintFrom = from;
    a.hintTo = to;
}
}  // namespace

void requestReplayAnalysis() {
    if (!appState.replaying || replayState.chooserShown) return;
    ReplayAnalysis& r = replayAnalysis();
    if (r.gameSerial != replayState.gameSerial) takeNewGame();
    if (r.positions.empty()) return;
    r.worker.start(r.positions, replayAnalysisMs, r.results);
    analysisState.replayAnalysing = 1;
    analysisState.graphShown = 1;
    ++analysisState.generation;
}

void stopReplayAnalysis() { forget(); }

void updateReplayAnalysis() {
    ReplayAnalysis& r = replayAnalysis();
    if (!appState.replaying) {
        if (!r.positions.empty() || analysisState.replayAnalysing) forget();
        r.gameSerial = 0;
        return;
    }
    if (r.gameSerial != replayState.gameSerial) takeNewGame();
    AnalysisState& a = analysisState;
    if (a.replayAnalysing) {
        std::vector<PositionAnalysis> found;
        if (r.worker.takeResults(found)) {
            for (size_t i = 0; i < found.size() && i < r.results.size(); ++i)
                if (found[i].eval.kind != EvalKind::None) r.results[i] = found[i];
            publish();
            a.graphShown = 1;
        }
        if (!r.worker.running()) {
            a.replayAnalysing = 0;
            ++a.generation;
        }
    }
    showBetterMove();
}
