#include "platform/cursor.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/display.h"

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
struct PointerTrack {
    bool watching = false;
    bool known = false;   // an event has told where the pointer is
    bool inside = false;  // between an enter and a leave of the window
    unsigned buttons = 0;  // held (X button masks): the implicit grab keeps the motion coming
    int x = 0, y = 0;     // screen pixels
    bool warped = false;
    unsigned long warpSerial = 0;  // the request number of our last warp
};
PointerTrack track;

// An event the server sent before it carried out our last warp shows the pointer where the
// warp has since taken it from.
void pointerSeenAt(unsigned long serial, int x, int y) {
    if (track.warped && static_cast<long>(serial - track.warpSerial) < 0) return;
    track.known = true;
    track.x = x;
    track.y = y;
}

int watchPointer(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    constexpr unsigned held = Button1Mask | Button2Mask | Button3Mask;
    switch (x.type) {
        case MotionNotify:
            pointerSeenAt(x.xmotion.serial, x.xmotion.x_root, x.xmotion.y_root);
            track.buttons = x.xmotion.state & held;
            // Without a button held the window gets motion only while the pointer is over it.
            if (track.buttons == 0) track.inside = true;
            break;
        case EnterNotify:
        case LeaveNotify:
            pointerSeenAt(x.xcrossing.serial, x.xcrossing.x_root, x.xcrossing.y_root);
            if (x.xcrossing.mode == NotifyNormal) track.inside = x.type == EnterNotify;
            break;
        case ButtonPress:
        case ButtonRelease: {
            // The state is the buttons' before this event.
            const unsigned button = x.xbutton.button >= Button1 && x.xbutton.button <= Button3
                                        ? Button1Mask << (x.xbutton.button - Button1)
                                        : 0;
            track.buttons = x.type == ButtonPress ? (x.xbutton.state & held) | button : (x.xbutton.state & held) & ~button;
            pointerSeenAt(x.xbutton.serial, x.xbutton.x_root, x.xbutton.y_root);
            break;
        }
        default:
            break;
    }
    return 0;
}

void watchPointerEvents() {
    if (track.watching) return;
    track.watching = true;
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
    if (track.known && (track.inside || track.buttons != 0)) {
        x = track.x;
        y = track.y;
        return;
    }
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
    track.warped = true;
    track.warpSerial = NextRequest(display);
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XFlush(display);
    track.x = x;
    track.y = y;
}

void showSystemCursor(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

CursorDevice cursorDevice = {cursorScreenPosition, displayClientOrigin, warpCursorToScreen};
