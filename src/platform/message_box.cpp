#include "platform/message_box.h"

#include <SDL.h>
#include <cstdio>

namespace {
void showBox(Uint32 icon, const char* text, const char* caption) {
    // Also on stderr, so the reason survives where no box can be shown (no display).
    std::fprintf(stderr, "%s: %s\n", caption, text);
    SDL_ShowSimpleMessageBox(icon, caption, text, nullptr);
}
}  // namespace

void showMessageBox(const char* text, const char* caption) { showBox(SDL_MESSAGEBOX_INFORMATION, text, caption); }

void showErrorBox(const char* text, const char* caption) { showBox(SDL_MESSAGEBOX_ERROR, text, caption); }
