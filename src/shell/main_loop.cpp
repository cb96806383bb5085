#include "shell/main_loop.h"

#include "platform/events.h"
#include "player/search_thread.h"
#include "shell/app_state.h"
#include "shell/window.h"

TickScheduler gameTicks;

void runMainLoop() {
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
        // Buffers are swapped in every pass without a message, also while minimised.
        presentFrame();
        // A finished search of the computer's move is played here, on the main thread.
        collectSearchResult();
    }
}
