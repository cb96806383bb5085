// The view record's start values and the window-size layout (panels, menus, cards).
#include "render/view_layout.h"

#include <algorithm>

void initViewState(int32_t screenWidth, int32_t screenHeight) {
    ViewState& v = viewState;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);

    v.flatView = 0;
    v.shadowsOn = 1;
    v.reflectionsOn = 1;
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
    v.mouseX = w / 2;
    v.mouseY = h / 2;
    v.fadeAlpha = 1.0f;
    v.fadingIn = 1;
    v.fadingOut = 0;
    v.quitAfterFade = 0;
    v.tickCount = 0;

    // One scale for the whole overlay, so it keeps its proportions on any screen: the
    // 1024 x 768 design fits the screen, the menu bar at the top-left corner and the card
    // in the middle.
    const float s = std::min(w / 1024.0f, h / 768.0f);
    v.uiScale = s;
    v.menuBarLeft = 0;
    v.menuBarTop = h;
    v.setupPanelX = w / 2 - 150 * s;
    v.setupPanelY = h / 2 + 150 * s;
    v.setupShadowX = w / 2 - 140 * s;
    v.setupShadowY = h / 2 + 140 * s;
    v.setupPanelSize = 300 * s;
    v.setupShadowSize = 300 * s;
    v.setupModelSize = 300;
}
