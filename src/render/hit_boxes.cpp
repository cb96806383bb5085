#include "render/hit_boxes.h"

#include "records/view_state.h"
#include "render/menu_table.h"

LayoutRect menuTitleRect(int menu) {
    const float left = static_cast<float>(menu) * menuTitlePitch;
    return {left, 0, left + menuTitlePitch, -menuBarHeight};
}

LayoutRect menuItemRect(int menu, int item) {
    const float left = static_cast<float>(menu) * menuTitlePitch;
    const float top = -menuBarHeight - static_cast<float>(item) * menuItemPitch;
    const bool last = menu >= 0 && menu < menuCount && item == menus[menu].count - 1;
    return {left, top, left + menuItemWidth, top - (last ? menuItemBodyHeight : menuItemPitch)};
}

HitBox barToScreen(const LayoutRect& r) {
    const ViewState& v = viewState;
    const float s = v.uiScale;
    return {v.menuBarLeft + r.left * s, v.menuBarLeft + r.right * s, v.menuBarTop + r.bottom * s,
            v.menuBarTop + r.top * s};
}

HitBox cardToScreen(const LayoutRect& r) {
    const ViewState& v = viewState;
    const float s = v.uiScale;
    return {v.setupPanelX + r.left * s, v.setupPanelX + r.right * s, v.setupPanelY + r.bottom * s,
            v.setupPanelY + r.top * s};
}

HitBox menuTitleBox(int menu) { return barToScreen(menuTitleRect(menu)); }

HitBox menuItemBox(int menu, int item) { return barToScreen(menuItemRect(menu, item)); }

HitBox sideButtonBox(int side) {
    const float right = side == 2 ? side2ButtonRight : 0;
    const LayoutRect& b = playerButtonRect;
    return cardToScreen({b.left + right, b.top - playerButtonDown, b.right + right, b.bottom - playerButtonDown});
}

HitBox startButtonBox() {
    const LayoutRect& b = startButtonRect;
    return cardToScreen({b.left + startButtonX, b.top + startButtonY, b.right + startButtonX, b.bottom + startButtonY});
}

bool contains(const HitBox& box, float x, float y) {
    return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

bool mouseIn(const HitBox& box) { return contains(box, viewState.mouseX, viewState.mouseY); }
