#pragma once
#include <cstdint>

// A place in the drawing area: pixels from the left and from the bottom, as the mouse position.
struct ClickPlace {
    float x, y;
};

// What the window procedure has seen of the keyboard, buttons and wheel; polled by the tick.
struct InputState {
    uint8_t keyDown[256] = {};  // by virtual-key number
    // Events are handled between frames and the keys read by the ticks, so a press and its
    // release can arrive together. A release before any tick saw the press keeps the key down
    // for one tick's look, so even a short tap acts once.
    uint8_t keyUnseen[256] = {};       // pressed since the last tick read the keys
    uint8_t keyReleaseDue[256] = {};   // released while unseen: the tick clears keyDown
    // Keys the typed-move line took: the key table leaves them alone until they are released,
    // so the Escape that closes the line does not go on to quit.
    uint8_t keyTaken[256] = {};
    // What was typed since the last tick read it, in order, for the typed-move line: printable
    // characters, and '\b' Backspace (each repeat too), '\r' Enter, '\t' Tab, '\x1b' Escape
    // (once a press). More than fit are dropped.
    char typedText[32] = {};
    uint8_t typedCount = 0;
    uint8_t leftDown = 0;
    uint8_t leftClicked = 0;    // set by a press while the button was up; cleared by its reader
    uint8_t rightDown = 0;
    uint8_t rightClicked = 0;
    uint8_t middleDown = 0;
    uint8_t middleClicked = 0;
    uint8_t wheelMoved = 0;     // cleared by its reader
    int16_t wheelDelta = 0;     // sum of wheel amounts since the reader cleared it (wraps at 16 bits)
    uint32_t leftClicksHandled = 0;  // left clicks the tick has acted on, for the frame log
    // Left presses not yet acted on, each where it was made, oldest first: two quick presses
    // before the next tick are two clicks, each at its own place, even when the pointer has
    // moved on since. One tick acts on one; a press beyond these is dropped.
    ClickPlace leftPresses[4] = {};
    uint8_t leftPressCount = 0;
    // Board clicks made while a piece glided, acted on in order once the board is at rest:
    // at most the two clicks of one move.
    ClickPlace heldBoardClicks[2] = {};
    uint8_t heldBoardClickCount = 0;

    // The system pointer as the ticks see it. Asking the X server is a round trip, and the
    // ticks due in one frame pass run back to back, so within a pass it is read once and all
    // its ticks share the reading; a drag's warp back to the anchor moves the reading too.
    uint8_t pointerHeld = 0;  // inside a frame pass: the reading below is reused
    uint8_t pointerRead = 0;  // the reading is this pass's
    int32_t pointerX = 0, pointerY = 0;              // screen pixels
    int32_t pointerOriginX = 0, pointerOriginY = 0;  // the client area's corner on the screen
};

extern InputState inputState;

