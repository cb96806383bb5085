#include "shell/main_loop.h"

#include "interaction/glide_end.h"
#include "interaction/hover.h"
#include "interaction/input.h"
#include "interaction/tick.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/adaptive_scale.h"
#include "render/frame.h"
#include "shell/frame_log.h"
#include "shell/computer_move.h"
#include "shell/engine_hand_over.h"
#include "shell/preferences_sync.h"
#include "shell/window.h"

TickScheduler gameTicks;

namespace {
double steadyMs() {
    return static_cast<double>(steadyCounterNow()) * 1000.0 / static_cast<double>(steadyCounterFrequency());
}

// What a frame may take: the period the loop paces its frames to, the display's refresh
// period (60 Hz when the display does not say).
float frameBudgetMs() {
    const int refresh = displayRefreshRate();
    return 1000.0f / static_cast<float>(refresh > 0 ? refresh : 60);
}
}  // namespace

void runMainLoop() {
    setGlideArrivalHook(finishGlide);
    while (!appState.quitRequested) {
        PlatformEvent event;
        if (pollPlatformEvent(event)) {
            if (event.kind == PlatformEventKind::Quit) {
                appState.quitRequested = 1;
            } else {
                windowProc(event);
            }
            continue;
        }
        const uint64_t frameStart = frameLogClock();
        const double workStart = steadyMs();
        // Read once a pass, so a storm of resize messages costs one new layout per frame.
        followWindowSize();
        // Every 4 ms tick that has come due runs before the frame, on this thread, so ticks,
        // frames and the human's moves never interleave. They share one reading of the pointer.
        beginPointerPass();
        runDueTicks(gameTicks, schedulerClockMs(), timerTick);
        endPointerPass();
        // Buffers are swapped in every pass without a message, also while minimised, except
        // after a frame that would have repeated the picture on screen.
        const bool repeated = appState.active && drawFrame() == 0;
        // What the frame shows under the pointer is what the next ticks' clicks act on.
        if (appState.active) updateHoverAfterFrame();
        if (!repeated) presentFrame();
        // The frame's work up to its swap (the pacing sleep left out) chooses the scale of the
        // moving frames that follow.
        if (appState.active && !repeated) noteFrameTime(static_cast<float>(steadyMs() - workStart), frameBudgetMs());
        if (appState.active && !repeated) logFrame(frameStart, viewState.fadeAlpha);
        paceFrame();
        handOverSearch();
        handOverEngines();
        keepPreferences(schedulerClockMs());
    }
}
