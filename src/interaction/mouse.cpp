#include "interaction/input_steps.h"
#include "platform/cursor.h"
#include "records/app_state.h"
#include "records/input_state.h"
#include "records/view_state.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"

namespace {
float clampFloat(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
}  // namespace

void updateMousePosition() {
    ViewState& v = viewState;
    SceneState& scene = v.liveScene;
    int cursorX = 0, cursorY = 0, originX = 0, originY = 0;
    cursorDevice.screenPosition(cursorX, cursorY);
    cursorDevice.clientOrigin(originX, originY);
    // Exact client-area coordinates, y counted up from the bottom edge.
    const float x = static_cast<float>(cursorX - originX);
    const float y = static_cast<float>(appState.screenHeight - (cursorY - originY));

    // During a drag the pointer is put back where the drag began, so each tick sees only the
    // motion since the last one and the mouse position stays at the anchor.
    if (inputState.middleDown && v.titleShown == 0) {
        scene.panX += (x - v.mouseX) * 0.16f;
        scene.panY += (y - v.mouseY) * 0.16f;
        cursorDevice.warpTo(v.anchorCursorX, v.anchorCursorY);
    } else if (inputState.rightDown && v.flatView == 0 && v.titleShown == 0) {
        scene.yaw += (x - v.mouseX) * 0.5f;
        if (scene.yaw > 360) scene.yaw -= 360;
        if (scene.yaw < 0) scene.yaw += 360;
        v.spinSpeed = 0;
        v.spinMode = 1;
        scene.pitch = clampFloat(scene.pitch - (y - v.mouseY) * 0.5f, 10, 90);
        cursorDevice.warpTo(v.anchorCursorX, v.anchorCursorY);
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
