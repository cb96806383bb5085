#include "analysis/position_analysis.h"

#include "chess/movegen.h"
#include "uci/uci_think.h"

PositionAnalysis analysePosition(const RulesState& state, int64_t movetimeMs, std::atomic<bool>& stop) {
    PositionAnalysis out;
    const bool whiteToMove = state.sideToMove != sideBlack;
    if (acceptedMoves(state).empty()) {
        out.eval = isKingAttacked(state.sideToMove, state.board) ? matedNow(whiteToMove) : centipawns(0);
        return out;
    }
    GoLimits limits;
    limits.movetime = movetimeMs;
    // The search has no quiescence, so its score swings with the depth's parity by about a
    // pawn (the side that moved last keeps what it took). The mean of the two deepest depths
    // cancels most of it; a mate seen at the deepest one is taken as it is.
    ThinkReport deepest, before;
    const std::string text = think(state, timedSkill, limits, stop, [&](const ThinkReport& r) {
        before = deepest;
        deepest = r;
    });
    out.depth = deepest.depth;
    // The reports are the side to move's; the analysis speaks for White.
    const int32_t sign = whiteToMove ? 1 : -1;
    if (deepest.depth == 0) {
        out.eval = Evaluation{};
    } else if (deepest.mateIn != 0) {
        out.eval = mateIn(static_cast<int16_t>(sign * deepest.mateIn));
    } else if (before.depth == 0 || before.mateIn != 0) {
        out.eval = centipawns(sign * deepest.score);
    } else {
        out.eval = centipawns(sign * (deepest.score + before.score) / 2);
    }
    if (!parseUciMove(text, out.best)) out.best = UciMove{};
    return out;
}
