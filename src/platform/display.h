#pragma once
#include <cstdint>

// The single game window with its OpenGL context, on SDL.
struct DisplayRequest {
    const char* title = "";
    int width = 0;            // client area; 0 x 0: the desktop's size
    int height = 0;
    int colorBits = 32;       // 16 -> 5/6/5 colour channels, otherwise 8/8/8
    int refreshRate = 0;      // 0: no preference
    bool fullScreen = false;  // covers the monitor at the desktop's own mode
    // Full screen by switching the display into exactly width x height; when the display
    // refuses, the desktop's own mode is taken instead and stderr says so.
    bool modeSwitch = false;
    int minWidth = 640;       // windowed: the window manager resizes it no smaller
    int minHeight = 480;
};

enum class DisplayResult { Ok, PlatformFailed, ModeRefused, WindowFailed, ContextFailed };

bool initVideo();
DisplayResult openDisplay(const DisplayRequest& request);
// Releases the context and the window, restoring the desktop mode if it was switched. Safe to call at any time.
void closeDisplay();
bool displayIsOpen();
void swapDisplay();
// Sleeps out the rest of the refresh period since the last paced swap, for drivers whose
// swap does not wait for vertical sync.
void paceDisplay();
// The client area's size as the window system reports it, and its screen position.
void displayClientSize(int& width, int& height);
void displayClientOrigin(int& x, int& y);
uint32_t displayWindowId();
// The window's title, as the window system shows it.
void setDisplayTitle(const char* title);
// The display's refresh rate in hertz, or 0 when the display does not say.
int displayRefreshRate();
