#include "platform/cursor.h"

#include <SDL.h>

#include "platform/display.h"

void cursorScreenPosition(int& x, int& y) {
    x = y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&x, &y);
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
