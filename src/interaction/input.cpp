/*
 * Runs one input tick, moving the pointer before keys, click and wheel act.
 */
#include "interaction/input.h"

#include "interaction/input_steps.h"
#include "records/input_state.h"

void updateInput() {
    updateMousePosition();
    applyKeys();
    if (inputState.leftClicked) handleLeftClick();
    if (inputState.wheelMoved) applyWheel();
}
