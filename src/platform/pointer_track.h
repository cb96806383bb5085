#pragma once
#include <X11/Xlib.h>

// Where the X pointer is, followed through the server's own events on the game's window
// instead of asked of the server (a round trip) on every reading.
struct PointerTrack {
    bool known = false;    // an event has told where the pointer is
    bool inside = false;   // over the window
    unsigned buttons = 0;  // held (X button masks): the implicit grab keeps the motion coming
    int x = 0, y = 0;      // screen pixels, as the server last told
    bool warped = false;
    unsigned long warpSerial = 0;  // the request number of our last warp
    // Motion the server made before it carried out our warp, which the warp then undid: its
    // events arrive after the warp, and it is added to the position so it is not lost.
    int staleX = 0, staleY = 0;  // where the events before the warp had the pointer
    int carryX = 0, carryY = 0;
};

// Takes in a motion, crossing or button event of the window; others change nothing. An event
// the server sent before it carried out our last warp shows the pointer where the warp has
// since taken it from: only its motion since the last such position counts, carried over.
void trackPointerEvent(PointerTrack& track, const XEvent& event);
// Motion to (x, y) with the buttons held (X button masks), from an event of any kind.
void trackPointerMotion(PointerTrack& track, unsigned long serial, int x, int y, unsigned buttons);
// Our warp to (x, y), sent as request number serial.
void trackPointerWarp(PointerTrack& track, unsigned long serial, int x, int y);
// The pointer's position when the events tell it: over the window, or anywhere while a button
// is held. Elsewhere the window gets no motion and false says to ask the server.
bool trackedPointer(const PointerTrack& track, int& x, int& y);
