#include "shell/window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/cursor.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "render/fonts.h"
#include "render/frame.h"
#include "render/view_layout.h"
#include "shell/frame_log.h"
#include "records/app_state.h"
#include "records/input_state.h"

#include <cstdlib>

namespace {
// Off only for the benchmark's frame rate (ORVANE_NO_PACING).
bool pacingOn = true;

// Full screen covers the monitor at the desktop's own mode; a player who wants the display
// switched into the chosen size says so with ORVANE_MODE_SWITCH=1.
bool modeSwitchWanted() {
    const char* on = std::getenv("ORVANE_MODE_SWITCH");
    return on && on[0] == '1';
}
}  // namespace

bool createWindow(const char* title, int width, int height, int colorBits, int refreshRate, bool fullScreen,
                  std::FILE* packFile, const PackEntry* packDirectory, uint32_t packEntryCount) {
    appState.fullScreen = fullScreen ? 1 : 0;
    if (!initVideo()) {
        postQuitMessage();
        return false;
    }
    DisplayRequest request;
    request.title = title;
    request.width = width;
    request.height = height;
    request.colorBits = colorBits;
    request.refreshRate = refreshRate;
    request.fullScreen = fullScreen;
    request.modeSwitch = modeSwitchWanted();
    // The game draws its own pointer in both modes.
    showSystemCursor(false);
    DisplayResult result = openDisplay(request);
    if (result != DisplayResult::Ok) {
        if (result == DisplayResult::ModeRefused || result == DisplayResult::PlatformFailed) {
            postQuitMessage();
        } else {
            destroyWindow();
        }
        return false;
    }
    appState.windowHandle = displayWindowId();
    // Black at once, the picture the opening fade starts from, while the fonts, models and
    // textures load: until then the window would show whatever lay under it.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    swapDisplay();
    pacingOn = framePacingWanted();
    // Without pacing every frame is drawn, also one that repeats the last: frames per second.
    skipRepeatedFrames(pacingOn);
    // Full screen at the desktop's mode is the monitor's size, not the one asked for.
    int shownWidth = 0, shownHeight = 0;
    displayClientSize(shownWidth, shownHeight);
    resizeView(shownWidth, shownHeight);
    if (!loadFonts(packFile, packDirectory, packEntryCount)) {
        destroyWindow();
        return false;
    }
    buildFonts();
    return initRenderState();
}

void destroyWindow() {
    if (appState.fullScreen) showSystemCursor(true);
    // The font lists and the kept pictures go while their context is still current.
    deleteFonts();
    dropFramePictures();
    closeDisplay();
    appState.windowHandle = 0;
    postQuitMessage();
}

void followWindowSize() {
    int width = 0, height = 0;
    displayClientSize(width, height);
    if (width <= 0 || height <= 0) return;
    if (width == layoutState.width && height == layoutState.height) return;
    computeLayout(width, height);
    resizeView(width, height);
    appState.pictureLost = 1;
}

void presentFrame() { swapDisplay(); }

void paceFrame() {
    if (pacingOn) paceDisplay();
}
