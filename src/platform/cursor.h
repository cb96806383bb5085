#pragma once

// The system cursor in screen pixels (origin top left).
void cursorScreenPosition(int& x, int& y);
// The cursor relative to the top-left corner of the window's client area, exactly.
void cursorClientPosition(int& x, int& y);
void warpCursorToScreen(int x, int y);
void showSystemCursor(bool visible);

// The system pointer as the game's input logic reads and moves it; tests replace the
// functions with a pointer of their own.
struct CursorDevice {
    void (*screenPosition)(int& x, int& y);
    void (*clientOrigin)(int& x, int& y);  // the client area's top-left corner on the screen
    void (*warpTo)(int x, int y);
};
extern CursorDevice cursorDevice;
