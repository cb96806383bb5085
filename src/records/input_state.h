#pragma once
#include <cstdint>

// What the window procedure has seen of the keyboard, buttons and wheel; polled by the tick.
struct InputState {
    uint8_t keyDown[256] = {};  // by virtual-key number
    uint8_t leftDown = 0;
    uint8_t leftClicked = 0;    // set by a press while the button was up; cleared by its reader
    uint8_t rightDown = 0;
    uint8_t rightClicked = 0;
    uint8_t middleDown = 0;
    uint8_t middleClicked = 0;
    uint8_t wheelMoved = 0;     // cleared by its reader
    int16_t wheelDelta = 0;     // sum of wheel amounts since the reader cleared it (wraps at 16 bits)
};

extern InputState inputState;

