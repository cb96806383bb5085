#include <cstring>

#include "chess/movegen.h"
#include "chess/position.h"
#include "interaction/input_steps.h"
#include "game_record/play_move.h"
#include "records/game_state.h"
#include "records/view_state.h"

namespace {
void deselect() {
    viewState.selectedSquare = noSquare;
    std::memset(viewState.moveTargets, 0, sizeof viewState.moveTargets);
}

void select(int16_t square) {
    GameState& g = gameState;
    const CastlingFlags flags = castlingFlags(g.sideToMove, square, g.board, castleRightsOf(g), g.attackMap);
    TargetMap targets{};
    generateTargets(g.sideToMove, square, g.board, targets, flags.kingside, flags.queenside);
    std::memcpy(viewState.moveTargets, targets.data(), sizeof viewState.moveTargets);
    viewState.selectedSquare = square;
}
}  // namespace

// pickedSquare is -1 unless a human is to move and nothing glides, so a click can only play
// for the side whose turn it is. Clicking another own piece while one is selected only drops
// the selection; the next click picks the new piece up.
void clickBoard() {
    const int16_t picked = viewState.pickedSquare;
    const int16_t selected = viewState.selectedSquare;
    if (picked >= 0 && picked == selected) {
        deselect();
    } else if (selected >= 0) {
        if (picked >= 0 && picked < 64 && viewState.moveTargets[picked] == 1) {
            playMove({selected, picked, 0});
        } else {
            deselect();
        }
    } else if (picked < 0 || picked >= 64) {
        deselect();
    } else if (sideOfLetter(gameState.board[static_cast<size_t>(picked)]) == gameState.sideToMove) {
        select(picked);
    } else {
        deselect();
    }
}
