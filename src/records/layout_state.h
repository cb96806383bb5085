#pragma once
#include <cstdint>

// Where the overlay lies on the window: everything here follows from the window's size alone
// and is computed again whenever that changes (computeLayout), without touching the player's
// settings or the game.
struct LayoutState {
    int32_t width = 1024;  // the window's client area in pixels
    int32_t height = 768;
    float uiScale = 1;     // screen pixels per overlay unit
    float menuBarLeft = 0, menuBarTop = 768;
    // Bar units by which the parts at the bar's right end (the information windows and the
    // replay's step buttons) stand right of their place on the 1024-unit design screen, so on
    // a wide window they keep to its right edge.
    float rightShift = 0;
    float setupPanelX = 0, setupPanelY = 0;
    float setupShadowX = 0, setupShadowY = 0;
    float setupPanelSize = 0, setupShadowSize = 0;
    float setupModelSize = 300;
};

extern LayoutState layoutState;
