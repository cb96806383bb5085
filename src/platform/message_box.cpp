#include "platform/message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
// The box may be shown from a forked child (SDL's X11 box is). When that child ends through
// exit (Xlib's handler does so when the display goes away), the exit handlers and static
// destructors it would run belong to the parent and its threads, which the child does not
// have: joining or waiting for them would keep the child, and the parent waiting for it, for
// ever. Registered in the child, this handler runs before all the others and leaves at once.
void leaveForkedChildAtOnce(int status, void*) { _exit(status); }
void forkedChildLeavesAtOnce() { on_exit(leaveForkedChildAtOnce, nullptr); }

void showBox(Uint32 icon, const char* text, const char* caption) {
    static const bool childHandlerSet = pthread_atfork(nullptr, nullptr, forkedChildLeavesAtOnce) == 0;
    (void)childHandlerSet;
    // Also on stderr, so the reason survives where no box can be shown (no display).
    std::fprintf(stderr, "%s: %s\n", caption, text);
    SDL_ShowSimpleMessageBox(icon, caption, text, nullptr);
}
}  // namespace

void showMessageBox(const char* text, const char* caption) { showBox(SDL_MESSAGEBOX_INFORMATION, text, caption); }

void showErrorBox(const char* text, const char* caption) { showBox(SDL_MESSAGEBOX_ERROR, text, caption); }
