#include "interaction/board_side.h"

#include "records/game_state.h"
#include "records/view_state.h"

namespace {
constexpr float turnDegreesPerMs = 0.3f;  // a half-turn in 0.6 s

float turnOf(int16_t bottomSide) { return bottomSide == sideBlack ? 180.0f : 0.0f; }

void landTurnInFlatView() {
    if (viewState.flatView == 1) viewState.liveScene.sideTurn = turnOf(viewState.bottomSide);
}
}  // namespace

int16_t bottomSideFor(const int16_t playerType[3]) {
    const bool whiteHuman = playerType[sideWhite] == playerHuman;
    const bool blackHuman = playerType[sideBlack] == playerHuman;
    return blackHuman && !whiteHuman ? sideBlack : sideWhite;
}

void setBottomSideForGame() {
    viewState.bottomSide = bottomSideFor(gameState.playerType);
    // A game starts with its board at rest, whatever the view.
    viewState.liveScene.sideTurn = turnOf(viewState.bottomSide);
}

void turnBoardOver() {
    viewState.bottomSide = viewState.bottomSide == sideBlack ? sideWhite : sideBlack;
    landTurnInFlatView();
}

void advanceBoardTurn(float elapsedMs) {
    landTurnInFlatView();
    float& turn = viewState.liveScene.sideTurn;
    const float target = turnOf(viewState.bottomSide);
    const float step = (elapsedMs > 0 ? elapsedMs : 0) * turnDegreesPerMs;
    if (turn < target) turn = turn + step > target ? target : turn + step;
    else if (turn > target) turn = turn - step < target ? target : turn - step;
}
