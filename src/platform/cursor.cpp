#include "platform/cursor.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/display.h"

namespace {
// On X the pointer is asked of the server itself: SDL's global mouse state is refreshed only by
// raw device events, which synthesised pointer motion does not produce, and it lags behind
// our own warps until the next event pump.
bool queryXPointer(int& x, int& y) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Window root, child;
    int windowX, windowY;
    unsigned int buttons;
    Display* display = info.info.x11.display;
    return XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY,
                         &buttons) != 0;
}
}  // namespace

void cursorScreenPosition(int& x, int& y) {
    x = y = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!queryXPointer(x, y)) SDL_GetGlobalMouseState(&x, &y);
}

void cursorClientPosition(int& x, int& y) {
    int screenX, screenY, originX, originY;
    cursorScreenPosition(screenX, screenY);
    displayClientOrigin(originX, originY);
    x = screenX - originX;
    y = screenY - originY;
}

void warpCursorToScreen(int x, int y) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_WarpMouseGlobal(x, y);
}

void showSystemCursor(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

CursorDevice cursorDevice = {cursorScreenPosition, displayClientOrigin, warpCursorToScreen};
