#include "chess/result_text.h"

#include "chess/movegen.h"

const char* gameResultText(const RulesState& state, bool lostOnTime) {
    if (state.gameOver == 0) return nullptr;
    if (lostOnTime) {
        if (state.gameResult == 0) return "White wins on time";
        if (state.gameResult == 1) return "Black wins on time";
        return "Draw: time ran out against a lone king";
    }
    if (state.gameResult == 0) return "White wins by checkmate";
    if (state.gameResult == 1) return "Black wins by checkmate";
    // A draw is judged in this order: no move left, bare kings, then the repeated moves.
    if (!hasLegalMove(state.sideToMove, state.board)) return "Draw by stalemate";
    int occupied = 0;
    for (char letter : state.board)
        if (letter != ' ') ++occupied;  // counted as the judgement counts them
    if (occupied == 2) return "Draw: only kings left";
    return "Draw: repetition";
}
