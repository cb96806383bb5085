// The view record's start values and the window-size layout (panels, menus, cards).
#include "render/view_layout.h"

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

    v.uiScale = w * 0.0009765625f;
    v.menuBarLeft = 0;
    v.menuBarTop = h;
    v.menuTitleWidth = w * 0.125f;
    v.menuItemHeight = h * 0.036458332f;
    v.designWidth = 1024;
    v.setupPanelX = w * 0.353515625f;
    v.setupPanelY = h * 0.6953125f;
    v.setupShadowX = w * 0.36328125f;
    v.setupShadowY = h * 0.68229169f;
    v.setupPanelSize = w * 0.29296875f;
    v.setupShadowSize = w * 0.29296875f;
    v.setupModelSize = 300;

}
