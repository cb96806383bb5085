// The new-game card's clock choices and its offer to continue the record's unfinished game.
#include "engine_player/engine_player.h"
#include "game_record/game_clock.h"
#include "interaction/board_side.h"
#include "interaction/input_steps.h"
#include "records/clock_settings.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "replay/continue_game.h"

void cycleTimeControl() {
    // A control the card does not offer (one continued from the record) steps to the first.
    const int next = (offeredTimeControlIndex(clockSettings.control) + 1) % offeredTimeControlCount;
    clockSettings.control = offeredTimeControls[next];
    // The card stands for a game not yet begun: its clocks show the new control at once.
    viewState.clockMs[1] = viewState.clockMs[2] = static_cast<float>(clockSettings.control.baseMs);
}

void toggleFlagFalls() { clockSettings.flagFalls = clockSettings.flagFalls ? 0 : 1; }

void continueFromCard() {
    if (!sessionState.continueOffered) return;
    sessionState.continueOffered = 0;
    if (!continueUnfinishedGame()) return;
    viewState.setupShown = 0;
    setBottomSideForGame();
    startThinking();
}
