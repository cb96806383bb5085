#include "platform/cursor.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/XInput2.h>

#include <cmath>

#include "platform/display.h"
#include "platform/pointer_track.h"

namespace {
Display* xDisplay() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

// On X the pointer is followed through the server's own events on the window: the motion,
// crossing and button events SDL receives, read raw (SDL_SYSWMEVENT) for their root
// coordinates and serial numbers. Asking the server (XQueryPointer) is a round trip; it is
// left for a pointer outside the window with no button held, where the window gets no motion.
// SDL's global mouse state is no substitute: it is refreshed only by raw device events, which
// synthesised pointer motion does not produce.
// Where SDL has asked for XInput 2 motion on the window, the motion comes only as XInput 2
// events (generic events, their data loaded while the watch runs); the crossings and buttons
// still come as core events.
PointerTrack track;
bool watching = false;
int inputOpcode = -1;  // the XInput extension's, asked once (-2: none)

void trackInputMotion(const XGenericEventCookie& cookie) {
    if (inputOpcode == -1) {
        int event, error;
        if (!XQueryExtension(cookie.display, "XInputExtension", &inputOpcode, &event, &error)) inputOpcode = -2;
    }
    if (cookie.extension != inputOpcode || cookie.evtype != XI_Motion || !cookie.data) return;
    const XIDeviceEvent& motion = *static_cast<const XIDeviceEvent*>(cookie.data);
    unsigned buttons = 0;
    for (int button = 1; button <= 3; ++button)
        if (button < motion.buttons.mask_len * 8 && XIMaskIsSet(motion.buttons.mask, button))
            buttons |= Button1Mask << (button - 1);
    trackPointerMotion(track, cookie.serial, static_cast<int>(std::floor(motion.root_x)),
                       static_cast<int>(std::floor(motion.root_y)), buttons);
}

int watchPointer(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == GenericEvent)
        trackInputMotion(x.xcookie);
    else
        trackPointerEvent(track, x);
    return 0;
}

void watchPointerEvents() {
    if (watching) return;
    watching = true;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(watchPointer, nullptr);
}

bool queryXPointer(Display* display, int& x, int& y) {
    Window root, child;
    int windowX, windowY;
    unsigned int buttons;
    return XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY,
                         &buttons) != 0;
}
}  // namespace

void cursorScreenPosition(int& x, int& y) {
    x = y = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    watchPointerEvents();  // from the first call on, before the window opens under the pointer
    Display* display = xDisplay();
    if (!display) {
        SDL_GetGlobalMouseState(&x, &y);
        return;
    }
    if (trackedPointer(track, x, y)) return;
    if (!queryXPointer(display, x, y)) SDL_GetGlobalMouseState(&x, &y);
}

void cursorClientPosition(int& x, int& y) {
    int screenX, screenY, originX, originY;
    cursorScreenPosition(screenX, screenY);
    displayClientOrigin(originX, originY);
    x = screenX - originX;
    y = screenY - originY;
}

// SDL's warp waits for the server (a round trip) after sending it. Nothing here needs that: the
// events the server sent before it moved the pointer are told apart by their serial numbers,
// and a query goes down the same connection, after the warp.
void warpCursorToScreen(int x, int y) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    Display* display = xDisplay();
    if (!display) {
        SDL_WarpMouseGlobal(x, y);
        return;
    }
    trackPointerWarp(track, NextRequest(display), x, y);
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XFlush(display);
}

void showSystemCursor(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

CursorDevice cursorDevice = {cursorScreenPosition, displayClientOrigin, warpCursorToScreen};
