#include "shell/main_loop.h"

#include "interaction/glide_end.h"
#include "interaction/hover.h"
#include "interaction/input.h"
#include "interaction/tick.h"
#include "platform/events.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "shell/frame_log.h"
#include "shell/computer_move.h"
#include "shell/engine_hand_over.h"
#include "shell/preferences_sync.h"
#include "shell/window.h"

TickScheduler gameTicks;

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
        if (appState.active && !repeated) logFrame(frameStart, viewState.fadeAlpha);
        paceFrame();
        handOverSearch();
        handOverEngines();
        keepPreferences(schedulerClockMs());
    }
}
