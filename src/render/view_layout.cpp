// The view record's start values, and the layout computed from the window's size.
#include "render/view_layout.h"

#include <algorithm>

void initViewState(int32_t windowWidth, int32_t windowHeight) {
    ViewState& v = viewState;
    v.flatView = 0;
    v.shadowsOn = 1;
    v.reflectionsOn = 1;
    v.adaptiveMotion = 1;
    v.clockOn = v.capturesOn = v.movesOn = 1;
    v.boardIndex = 1;
    v.pieceSetIndex = 1;
    v.spinMode = 1;
    v.spinSpeed = 0;
    v.keyDelay = 3;
    v.titleShown = 1;
    v.menuOpen[0] = v.menuOpen[1] = v.menuOpen[2] = 0;
    v.menuHoverItem = -1;
    v.titleHover[0] = v.titleHover[1] = v.titleHover[2] = 0;
    v.mouseX = static_cast<float>(windowWidth) / 2;
    v.mouseY = static_cast<float>(windowHeight) / 2;
    v.fadeAlpha = 1.0f;
    v.fadingIn = 1;
    v.fadingOut = 0;
    v.quitAfterFade = 0;
    v.tickCount = 0;
}

void computeLayout(int32_t windowWidth, int32_t windowHeight) {
    LayoutState& l = layoutState;
    l.width = std::max<int32_t>(windowWidth, 1);
    l.height = std::max<int32_t>(windowHeight, 1);
    const float w = static_cast<float>(l.width);
    const float h = static_cast<float>(l.height);

    // One scale for the whole overlay, so it keeps its proportions on any window: the
    // 1024 x 768 design fits the window, the menu bar at the top-left corner, the card in the
    // middle. On a window wider than 4:3 the bar's right-hand parts move out to its right edge
    // and the sides between show the background; nothing is stretched.
    const float s = std::min(w / 1024.0f, h / 768.0f);
    l.uiScale = s;
    l.menuBarLeft = 0;
    l.menuBarTop = h;
    l.rightShift = std::max(0.0f, w / s - 1024.0f);
    l.setupPanelX = w / 2 - 150 * s;
    l.setupPanelY = h / 2 + 150 * s;
    l.setupShadowX = w / 2 - 140 * s;
    l.setupShadowY = h / 2 + 140 * s;
    l.setupPanelSize = 300 * s;
    l.setupShadowSize = 300 * s;
    l.setupModelSize = 300;
}
