/*
 * Keeps a local copy of the pointer's position and held buttons from the window's events, so that
 * most readings need no round trip. Events pass through seenAt, which uses the serial to tell
 * positions from before the last warp from those after it. Warps must be reported too, with their
 * request number, or late events would put the pointer back where it was.
 */
#include "platform/pointer_track.h"

namespace {
void seenAt(PointerTrack& track, unsigned long serial, int x, int y) {
    // The signed difference keeps the order right when serials wrap. With a warp at 100, an event
    // of serial 98 gives -2 and is stale. If the warp left x = 500 for 300 and that event says
    // 507, carryX becomes 7 and the reading 307.
    if (track.warped && static_cast<long>(serial - track.warpSerial) < 0) {
        track.carryX += x - track.staleX;
        track.carryY += y - track.staleY;
        track.staleX = x;
        track.staleY = y;
        return;
    }
    track.known = true;
    track.x = x;
    track.y = y;
}
}  // namespace

namespace {
constexpr unsigned held = Button1Mask | Button2Mask | Button3Mask;
}

void trackPointerMotion(PointerTrack& track, unsigned long serial, int x, int y, unsigned buttons) {
    seenAt(track, serial, x, y);
    track.buttons = buttons & held;
    // Without a button held the window gets motion only while the pointer is over it.
    if (track.buttons == 0) track.inside = true;
}

void trackPointerEvent(PointerTrack& track, const XEvent& event) {
    switch (event.type) {
        case MotionNotify:
            trackPointerMotion(track, event.xmotion.serial, event.xmotion.x_root, event.xmotion.y_root,
                               event.xmotion.state);
            break;
        case EnterNotify:
        case LeaveNotify:
            seenAt(track, event.xcrossing.serial, event.xcrossing.x_root, event.xcrossing.y_root);
            // Crossings caused by a grab starting or ending come without the pointer moving, so
            // they leave inside alone.
            if (event.xcrossing.mode == NotifyNormal) track.inside = event.type == EnterNotify;
            break;
        case ButtonPress:
        case ButtonRelease: {
            // The state is the buttons' before this event.
            const unsigned button = event.xbutton.button >= Button1 && event.xbutton.button <= Button3
                                        ? Button1Mask << (event.xbutton.button - Button1)
                                        : 0;
            const unsigned before = event.xbutton.state & held;
            // The event's own button is therefore added or removed here; buttons above 3 give 0
            // and change nothing.
            track.buttons = event.type == ButtonPress ? before | button : before & ~button;
            seenAt(track, event.xbutton.serial, event.xbutton.x_root, event.xbutton.y_root);
            break;
        }
        default:
            break;
    }
}

// The position read before the warp held the carried motion too: it starts again from none.
void trackPointerWarp(PointerTrack& track, unsigned long serial, int x, int y) {
    track.warped = true;
    track.warpSerial = serial;
    // Must be taken before x and y are overwritten, since late events are measured from here.
    track.staleX = track.x;
    track.staleY = track.y;
    track.carryX = track.carryY = 0;
    track.x = x;
    track.y = y;
}

bool trackedPointer(const PointerTrack& track, int& x, int& y) {
    if (!track.known || (!track.inside && track.buttons == 0)) return false;
    x = track.x + track.carryX;
    y = track.y + track.carryY;
    return true;
}
