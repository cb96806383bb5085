#include "interaction/input.h"
#include "interaction/input_steps.h"
#include "platform/cursor.h"
#include "records/input_state.h"
#include "records/layout_state.h"
#include "records/view_state.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"

namespace {
float clampFloat(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

void readPointer() {
    InputState& in = inputState;
    if (in.pointerHeld && in.pointerRead) return;
    cursorDevice.screenPosition(in.pointerX, in.pointerY);
    cursorDevice.clientOrigin(in.pointerOriginX, in.pointerOriginY);
    in.pointerRead = 1;
}

// Puts the pointer back where the drag began, so the next reading holds only the motion since
// this one. A pointer already there needs no warp: the later ticks of a pass see no motion.
void warpPointerBack(int32_t x, int32_t y) {
    InputState& in = inputState;
    if (in.pointerX == x && in.pointerY == y) return;
    cursorDevice.warpTo(x, y);
    in.pointerX = x;
    in.pointerY = y;
}
}  // namespace

void beginPointerPass() {
    inputState.pointerHeld = 1;
    inputState.pointerRead = 0;
}

void endPointerPass() {
    inputState.pointerHeld = 0;
    inputState.pointerRead = 0;
}

void updateMousePosition() {
    ViewState& v = viewState;
    SceneState& scene = v.liveScene;
    readPointer();
    const int32_t cursorX = inputState.pointerX, cursorY = inputState.pointerY;
    // Exact client-area coordinates, y counted up from the bottom edge.
    const float x = static_cast<float>(cursorX - inputState.pointerOriginX);
    const float y = static_cast<float>(layoutState.height - (cursorY - inputState.pointerOriginY));

    // During a drag the pointer is put back where the drag began, so each reading holds only
    // the motion since the last one and the mouse position stays at the anchor.
    if (inputState.middleDown && v.titleShown == 0) {
        scene.panX += (x - v.mouseX) * 0.16f;
        scene.panY += (y - v.mouseY) * 0.16f;
        warpPointerBack(v.anchorCursorX, v.anchorCursorY);
    } else if (inputState.rightDown && v.flatView == 0 && v.titleShown == 0) {
        scene.yaw += (x - v.mouseX) * 0.5f;
        if (scene.yaw > 360) scene.yaw -= 360;
        if (scene.yaw < 0) scene.yaw += 360;
        v.spinSpeed = 0;
        v.spinMode = 1;
        scene.pitch = clampFloat(scene.pitch - (y - v.mouseY) * 0.5f, 10, 90);
        warpPointerBack(v.anchorCursorX, v.anchorCursorY);
    } else {
        v.mouseX = x;
        v.mouseY = y;
        v.anchorCursorX = cursorX;
        v.anchorCursorY = cursorY;
    }
}

void applyWheel() {
    // Over the chooser the wheel scrolls its list: a notch away from the user toward newer games.
    if (replayState.chooserShown) {
        const int notches = -inputState.wheelDelta / 120;
        scrollReplayChooser(notches != 0 ? notches : (inputState.wheelDelta > 0 ? -1 : 1));
        inputState.wheelDelta = 0;
        inputState.wheelMoved = 0;
        return;
    }
    SceneState& scene = viewState.liveScene;
    // One notch of 120 is 8 units; away from the user moves the camera away.
    const int step = static_cast<int>(static_cast<float>(inputState.wheelDelta) * 0.06666667f);
    int distance = scene.distance + step;
    distance = distance < 1 ? 1 : distance > 225 ? 225 : distance;
    scene.distance = static_cast<int16_t>(distance);
    inputState.wheelDelta = 0;
    inputState.wheelMoved = 0;
}
