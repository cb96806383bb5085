#include "platform/display.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
uint32_t framePeriodMs = 16;
int knownRefreshRate = 0;
// Set by openDisplay and then by paceDisplay; swapDisplay does not touch it.
uint64_t lastSwapUs = 0;

// Dividing by ticks per microsecond avoids multiplying the counter by 1000000, which could
// overflow. At 1000000000 ticks per second the divisor is 1000.
uint64_t nowMicroseconds() { return steadyCounterNow() / (steadyCounterFrequency() / 1000000); }

// Finds a display mode of exactly width x height; the refresh rate is matched as closely
// as the display allows, because many panels do not offer the rate asked for.
bool findFullScreenMode(int display, int width, int height, int refreshRate, SDL_DisplayMode& chosen) {
    // A negative count, SDL's error result, skips the loop and leaves chosen untouched.
    int count = SDL_GetNumDisplayModes(display);
    bool found = false;
    int bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        if (mode.w != width || mode.h != height) continue;
        // A rate of 0 means no preference, so the first mode of the right size wins. Asked for 75
        // with 60 and 85 on offer, the distances are 15 and 10, and 85 is taken.
        int distance = refreshRate == 0 ? 0 : std::abs(mode.refresh_rate - refreshRate);
        if (!found || distance < bestDistance) {
            chosen = mode;
            bestDistance = distance;
            found = true;
        }
    }
    return found;
}
}  // namespace

bool initVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The click that gives the window focus also arrives as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The monitor the player is at: the one under the pointer, else the first. Where the pointer
// cannot be read before a window exists, every display reads as the first.
int playersDisplay() {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    const SDL_Point pointer{x, y};
    for (int display = 0, count = SDL_GetNumVideoDisplays(); display < count; ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds)) return display;
    }
    return 0;
}

DisplayResult openDisplay(const DisplayRequest& request) {
    if (!initVideo()) return DisplayResult::PlatformFailed;

    const int display = playersDisplay();
    SDL_DisplayMode desktop{};
    const bool desktopSize = request.width <= 0 || request.height <= 0;
    const bool desktopKnown = SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w > 0 && desktop.h > 0;
    const int width = !desktopSize ? request.width : desktopKnown ? desktop.w : 1024;
    const int height = !desktopSize ? request.height : desktopKnown ? desktop.h : 768;

    // Switching the display's mode is only done when asked for; a switch the display refuses
    // falls back to the desktop's own mode, which every desktop can give.
    SDL_DisplayMode mode{};
    bool switchMode = request.fullScreen && request.modeSwitch && !desktopSize;
    if (switchMode && !findFullScreenMode(display, width, height, request.refreshRate, mode)) {
        std::fprintf(stderr, "The display offers no %dx%d mode; full screen at the desktop's own mode instead.\n",
                     width, height);
        switchMode = false;
    }

    bool lowColour = request.colorBits <= 16;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, lowColour ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, lowColour ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, lowColour ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (switchMode) flags |= SDL_WINDOW_FULLSCREEN;
    else if (request.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    else flags |= SDL_WINDOW_RESIZABLE;
    // Full screen at the desktop's mode is made at the monitor's bounds from the start: the
    // window manager is then asked only to drop the frame, and where there is none (a bare X
    // server) the window covers the monitor all the same.
    SDL_Rect bounds{0, 0, width, height};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) bounds = SDL_Rect{0, 0, width, height};
    SDL_Rect place{bounds.x, bounds.y, width, height};
    if (request.fullScreen && !switchMode) place = bounds;
    window = SDL_CreateWindow(request.title, place.x, place.y, place.w, place.h, flags);
    if (!window) return DisplayResult::WindowFailed;
    if (switchMode && SDL_SetWindowDisplayMode(window, &mode) != 0) {
        std::fprintf(stderr, "The display refused the %dx%d mode; full screen at the desktop's own mode instead.\n",
                     width, height);
        switchMode = false;
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (!request.fullScreen) SDL_SetWindowMinimumSize(window, request.minWidth, request.minHeight);

    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        closeDisplay();
        return DisplayResult::ContextFailed;
    }
    SDL_GL_SetSwapInterval(1);

    int refresh = switchMode ? mode.refresh_rate : 0;
    if (refresh <= 0 && desktopKnown) refresh = desktop.refresh_rate;
    framePeriodMs = refresh > 0 ? static_cast<uint32_t>(1000 / refresh) : 16;
    knownRefreshRate = refresh > 0 ? refresh : 0;
    lastSwapUs = nowMicroseconds();

    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_DisableScreenSaver();
    return DisplayResult::Ok;
}

void closeDisplay() {
    // Each handle is tested on its own because openDisplay may have failed halfway. The context
    // goes first, while its window still exists.
    if (context) {
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window) {
        // Leaving full screen restores the desktop mode.
        SDL_SetWindowFullscreen(window, 0);
        SDL_DestroyWindow(window);
        window = nullptr;
    }
}

bool displayIsOpen() { return window != nullptr; }

void swapDisplay() {
    if (!window) return;
    SDL_GL_SwapWindow(window);
}

void paceDisplay() {
    if (!window) return;
    // Where the swap waits for vertical sync this sleeps little or not at all.
    uint64_t now = nowMicroseconds();
    uint64_t periodUs = framePeriodMs * 1000ull;
    if (now - lastSwapUs < periodUs) {
        // With a 16000 us period and 10500 us elapsed, 5500 us remain and the delay is 5 ms.
        SDL_Delay(static_cast<Uint32>((periodUs - (now - lastSwapUs)) / 1000));
        now = nowMicroseconds();
    }
    // Counting restarts from now, so a late frame is not made up by shortening later ones.
    lastSwapUs = now;
}

void displayClientSize(int& width, int& height) {
    width = height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
}

void displayClientOrigin(int& x, int& y) {
    x = y = 0;
    if (window) SDL_GetWindowPosition(window, &x, &y);
}

int displayRefreshRate() { return knownRefreshRate; }

// SDL gives no window the ID 0, so it can stand for a closed display.
uint32_t displayWindowId() { return window ? SDL_GetWindowID(window) : 0; }

void setDisplayTitle(const char* title) {
    if (window) SDL_SetWindowTitle(window, title);
}
