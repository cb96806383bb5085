#include "interaction/input.h"

#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "records/input_state.h"

namespace {
// The keys have been looked at: a tap whose release came early ends now.
void settleKeys() {
    for (int key = 0; key < 256; ++key) {
        if (inputState.keyReleaseDue[key]) inputState.keyDown[key] = 0;
        inputState.keyReleaseDue[key] = 0;
        inputState.keyUnseen[key] = 0;
        if (!inputState.keyDown[key]) inputState.keyTaken[key] = 0;
    }
    inputState.typedCount = 0;
}
}  // namespace

void updateInput() {
    updateMousePosition();
    if (answerLeavePrompt()) {
        settleKeys();
        return;
    }
    applyKeys();
    settleKeys();
    // Held clicks were made before any new one.
    if (inputState.heldBoardClickCount) actOnHeldBoardClicks();
    if (inputState.leftClicked) handleLeftClick();
    if (inputState.wheelMoved) applyWheel();
    updateHint();
    updateReplayAnalysis();
}
