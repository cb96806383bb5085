// Escape, and the question it asks before leaving a game in progress.
#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/input_state.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/menu_table.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"

namespace {
constexpr uint8_t keyEscape = 0x1B, keyEnter = 0x0D;

// The right and middle buttons as the last look saw them, so a press, not a held drag, answers
// the question.
uint8_t rightWasDown = 0, middleWasDown = 0;

// Closes the first thing that is open and can be closed; false when nothing was. The title
// and new-game cards are where a game begins, with none in progress: they are not closed, and
// the promotion chooser waits for its piece.
bool closeWhatIsOpen() {
    ViewState& v = viewState;
    for (int menu = 0; menu < menuCount; ++menu) {
        if (!v.menuOpen[menu]) continue;
        for (int16_t& open : v.menuOpen) open = 0;
        v.menuHoverItem = -1;
        return true;
    }
    if (replayState.chooserShown) {
        closeReplayChooser();
        return true;
    }
    return false;
}

// A game has been started on the board and has not ended: leaving it leaves it unfinished.
bool gameInProgress() {
    const ViewState& v = viewState;
    return !v.titleShown && !v.setupShown && !appState.replaying && gameState.gameOver == 0 &&
           appState.recordGameOpen != 0;
}

void leave() {
    sessionState.leavePromptShown = 0;
    requestExit();
}

bool anyKeyPressed() {
    for (uint8_t unseen : inputState.keyUnseen)
        if (unseen) return true;
    return false;
}

// A left click that answers the question is spent on it and acts on nothing else.
void spendLeftClick() {
    InputState& in = inputState;
    in.leftClicked = 0;
    in.leftPressCount = 0;
    ++in.leftClicksHandled;
}
}  // namespace

void pressEscape() {
    if (sessionState.leavePromptShown) {
        leave();
        return;
    }
    if (closeWhatIsOpen()) return;
    if (gameInProgress()) {
        // A hint being found or shown ends here, whether the player then leaves or stays.
        stopHint(false);
        sessionState.leavePromptShown = 1;
        return;
    }
    requestExit();
}

bool answerLeavePrompt() {
    const InputState& in = inputState;
    const bool otherPressed = (in.rightDown && !rightWasDown) || (in.middleDown && !middleWasDown);
    rightWasDown = in.rightDown;
    middleWasDown = in.middleDown;
    if (!sessionState.leavePromptShown) return false;
    if (in.keyUnseen[keyEscape] || in.keyUnseen[keyEnter]) {
        leave();
        return true;
    }
    // The game ended meanwhile (a flag fell, the computer mated): there is nothing to keep.
    if (gameState.gameOver != 0) {
        sessionState.leavePromptShown = 0;
        return false;
    }
    if (anyKeyPressed() || in.leftClicked || otherPressed) {
        sessionState.leavePromptShown = 0;
        if (in.leftClicked) spendLeftClick();
        return true;
    }
    return false;
}
