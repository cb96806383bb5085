#include "platform/message_box.h"

#include <SDL.h>
#include <cstdio>

void showMessageBox(const char* text, const char* caption) {
    // Without a display the box cannot appear; the text still reaches the user on stderr.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) != 0) {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }
}
