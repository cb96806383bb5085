/*
 * Pairs neighbouring analyses, so that each move is judged by the evaluations on either side of
 * it.
 */
#include "analysis/game_verdicts.h"

#include <algorithm>

std::vector<MoveVerdict> verdictsOfGame(const std::vector<RulesState>& positions,
                                        const std::vector<PositionAnalysis>& analyses) {
    std::vector<MoveVerdict> verdicts;
    const size_t known = std::min(positions.size(), analyses.size());
    // Written as i + 1 < known because known - 1 would wrap when there are no entries.
    for (size_t i = 0; i + 1 < known; ++i) {
        MoveVerdict v;
        v.after = analyses[i + 1].eval;
        v.mark = markOfMove(analyses[i].eval, v.after, positions[i].sideToMove != sideBlack);
        v.better = analyses[i].best;
        v.refutation = analyses[i + 1].best;
        verdicts.push_back(v);
    }
    return verdicts;
}
