#include "platform/message_box.h"

#include <SDL.h>
#include <cstdio>

void showMessageBox(const char* text, const char* caption) {
    // Also on stderr, so the reason survives where no box can be shown (no display).
    std::fprintf(stderr, "%s: %s\n", caption, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr);
}
