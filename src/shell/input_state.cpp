/*
 * Resets the shared mouse buttons and wheel, leaving held keys as they were.
 */
#include "shell/input_state.h"

void clearInputStateButKeys() {
    inputState.leftDown = inputState.leftClicked = 0;
    inputState.rightDown = inputState.rightClicked = 0;
    inputState.middleDown = inputState.middleClicked = 0;
    inputState.wheelMoved = 0;
    inputState.wheelDelta = 0;
}
