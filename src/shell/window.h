#pragma once
#include <cstdint>
#include <cstdio>

#include "assets/pack.h"
#include "platform/events.h"

// Opens the window (full screen at the desktop's mode, or windowed at width x height) with
// its OpenGL context, sets the projection and the initial render state, and loads the font sheets from the pack.
bool createWindow(const char* title, int width, int height, int colorBits, int refreshRate, bool fullScreen,
                  std::FILE* packFile, const PackEntry* packDirectory, uint32_t packEntryCount);
// Tears down everything createWindow made; safe with any part of it missing.
void destroyWindow();
bool initRenderState();
void resizeView(int width, int height);
// Follows the window's size: when it has changed (and is not empty, as a minimised window
// may be), the layout and the projection are made again and the picture is drawn anew.
void followWindowSize();
void presentFrame();
// Paces the loop to the display's refresh rate, unless the benchmark turned pacing off.
void paceFrame();
// Turns one window-system message into InputState and the active flag.
void windowProc(const PlatformEvent& event);
// Everything in InputState but keyDown back to zero.
void clearInputStateButKeys();
