#pragma once

// The system cursor in screen pixels (origin top left).
void cursorScreenPosition(int& x, int& y);
// The cursor relative to the top-left corner of the window's client area, exactly.
void cursorClientPosition(int& x, int& y);
void warpCursorToScreen(int x, int y);
void showSystemCursor(bool visible);
