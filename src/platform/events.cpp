/*
 * Turns SDL's event queue into the game's own PlatformEvent records, one per poll. Each raw event
 * is translated into a freshly reset record, so nothing carries over from the event before. An
 * event with no counterpart still comes out, as kind Other, so a loop that drains the queue does
 * not stop at it. A posted quit joins the same queue and returns by the same path.
 */
#include "platform/events.h"

#include <SDL.h>

#include "platform/keymap.h"

namespace {
// The result follows PlatformEvent's numbering; SDL's own puts middle before right. For other
// buttons -1 leaves the event as Other.
int buttonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void translate(const SDL_Event& in, PlatformEvent& out) {
    out = PlatformEvent{};
    out.kind = PlatformEventKind::Other;
    switch (in.type) {
        case SDL_QUIT:
            out.kind = PlatformEventKind::Quit;
            break;
        case SDL_WINDOWEVENT:
            if (in.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.kind = PlatformEventKind::CloseWindow;
            } else if (in.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                out.kind = PlatformEventKind::Activate;
                out.minimised = true;
            } else if (in.window.event == SDL_WINDOWEVENT_RESTORED ||
                       in.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       in.window.event == SDL_WINDOWEVENT_SHOWN) {
                out.kind = PlatformEventKind::Activate;
                // These events alone do not settle whether the window is minimised, so its current
                // flags are read.
                out.minimised = (SDL_GetWindowFlags(SDL_GetWindowFromID(in.window.windowID)) & SDL_WINDOW_MINIMIZED) != 0;
            } else if (in.window.event == SDL_WINDOWEVENT_EXPOSED) {
                out.kind = PlatformEventKind::Exposed;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int vk = virtualKeyOf(in.key.keysym.sym, in.key.keysym.scancode);
            if (vk != 0) {
                out.kind = in.type == SDL_KEYDOWN ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp;
                out.virtualKey = vk;
            }
            break;
        }
        case SDL_TEXTINPUT: {
            out.kind = PlatformEventKind::Text;
            int length = 0;
            // The bound keeps the last of the 32 bytes as the terminator, so at most 31 characters
            // fit. Bytes of multi-byte UTF-8 characters fail the range test whether char is signed
            // or not.
            for (const char* c = in.text.text; *c != '\0' && length + 1 < static_cast<int>(sizeof out.text); ++c)
                if (*c >= ' ' && *c <= '~') out.text[length++] = *c;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int index = buttonIndex(in.button.button);
            if (index >= 0) {
                out.kind = in.type == SDL_MOUSEBUTTONDOWN ? PlatformEventKind::ButtonDown : PlatformEventKind::ButtonUp;
                out.button = index;
                out.x = in.button.x;
                out.y = in.button.y;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            int notches = in.wheel.y;
            // Flipped scrolling reports the opposite sign: y = -1 becomes 1 notch, hence 120.
            if (in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            out.kind = PlatformEventKind::Wheel;
            out.wheelAmount = notches * 120;
            break;
        }
        default:
            break;
    }
}
}  // namespace

bool pollPlatformEvent(PlatformEvent& event) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Event raw;
    if (!SDL_PollEvent(&raw)) return false;
    translate(raw, event);
    return true;
}

// Without SDL's event subsystem the request is dropped.
void postQuitMessage() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}
