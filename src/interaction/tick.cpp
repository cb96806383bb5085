#include "interaction/tick.h"

#include "interaction/board_side.h"
#include "engine_player/engine_player.h"
#include "game_record/game_clock.h"
#include "game_record/game_record.h"
#include "interaction/glide_end.h"
#include "interaction/input.h"
#include "player/search_thread.h"
#include "platform/clock.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/view_state.h"

namespace {
constexpr float glideUnitsPerTick = 0.275f;

// Moves one axis toward its target by step and lands exactly on it, which is how the frame
// recognises the end of the glide.
void glideAxis(float& position, float target, float step) {
    if (position > target) {
        position -= step;
        if (position < target) position = target;
    } else if (position < target) {
        position += step;
        if (position > target) position = target;
    }
}

void advanceGlide() {
    SceneState& scene = viewState.liveScene;
    if (scene.pieceMoving != 1) return;
    const float step = glideUnitsPerTick * viewState.tickScale;
    glideAxis(scene.pieceX, scene.targetX, step);
    glideAxis(scene.pieceZ, scene.targetZ, step);
}

// A fallen flag ends the game as a mate does: the search (or an engine's) stops, the end
// sounds and the record.
void runClock(float elapsedMs) {
    if (!runGameClock(elapsedMs)) return;
    stopThinking();
    writeTimeForfeit();
    playPendingSounds();
}

// Spinning turns by the speed; after "R" the board comes back to the front the short way
// round, quickly from the left and slowly from the right.
void turnBoard() {
    float& yaw = viewState.liveScene.yaw;
    if (viewState.spinMode == 1) {
        yaw = static_cast<float>(yaw + viewState.spinSpeed * 0.1);
        if (yaw > 360) yaw -= 360;
        if (yaw < 0) yaw += 360;
    } else if (yaw != 0) {
        if (yaw <= 180) {
            yaw -= 10;
            if (yaw < 0) yaw = 0;
        } else {
            yaw += 1;
            if (yaw > 360) yaw = 0;
        }
    }
}

// A fade takes 100 ticks at the 4 ms period. Less than half a step left counts as arrived:
// a hundred float steps of 0.01 fall just short of the end and would need a 101st. A fade-out
// asked for while the opening fade-in runs (Escape at once) wins: the fade turns around from
// where it stands, and the game ends.
void advanceFade() {
    ViewState& v = viewState;
    const float step = static_cast<float>(appState.timerPeriodMs * 0.0025);
    if (v.fadingOut == 1) v.fadingIn = 0;
    if (v.fadingIn == 1) {
        v.fadeAlpha -= step;
        if (v.fadeAlpha < step / 2) {
            v.fadeAlpha = 0;
            v.fadingIn = 0;
        }
    } else if (v.fadingOut == 1) {
        v.fadeAlpha += step;
        if (v.fadeAlpha > 1 - step / 2) {
            v.fadeAlpha = 1;
            v.fadingIn = v.fadingOut = 0;
            v.quitAfterFade = 1;
        }
    }
}
}  // namespace

void timerTick() {
    if (appState.ready != 1) return;
    updateInput();

    // Measured, not assumed: a late tick moves the glide and the clock by what really passed.
    const uint32_t now = tickClockMs();
    const float elapsedMs = static_cast<float>(now - viewState.lastTickMs);
    viewState.tickScale = elapsedMs / static_cast<float>(appState.timerPeriodMs);
    advanceGlide();
    viewState.lastTickMs = now;

    runClock(elapsedMs);
    turnBoard();
    advanceBoardTurn(elapsedMs);
    if (viewState.keyDelay > 0) --viewState.keyDelay;
    advanceFade();
    if (viewState.quitAfterFade == 1) appState.quitRequested = 1;
    ++viewState.tickCount;
}
