#include "render/hit_boxes.h"

#include "records/view_state.h"

HitBox menuTitleBox(int menu) {
    const ViewState& v = viewState;
    const float w = v.menuTitleWidth;
    const float h = v.menuItemHeight;
    return {v.menuBarLeft + static_cast<float>(menu) * w, v.menuBarLeft + static_cast<float>(menu + 1) * w,
            v.menuBarTop - h, v.menuBarTop};
}

// Items hang below their title and are twice as wide, item 0 directly under the title row.
HitBox menuItemBox(int menu, int item) {
    const ViewState& v = viewState;
    const float w = v.menuTitleWidth;
    const float h = v.menuItemHeight;
    return {v.menuBarLeft + static_cast<float>(menu) * w, v.menuBarLeft + static_cast<float>(menu + 2) * w,
            v.menuBarTop - static_cast<float>(item + 2) * h, v.menuBarTop - static_cast<float>(item + 1) * h};
}

HitBox sideButtonBox(int side) {
    const ViewState& v = viewState;
    const float s = v.uiScale;
    const float offset = side == sideBlack ? 140.5f * s : 0.0f;
    return {v.setupPanelX + offset + 40 * s, v.setupPanelX + offset + 118 * s, v.setupPanelY - 118 * s - 31 * s,
            v.setupPanelY - 40 * s - 31 * s};
}

// Its size is in screen pixels; only its position follows the card's scale.
HitBox startButtonBox() {
    const ViewState& v = viewState;
    const float s = v.uiScale;
    return {v.setupPanelX + 65.5f * s, v.setupPanelX + 65.5f * s + 165, v.setupPanelY - 242 * s - 20.5f,
            v.setupPanelY - 242 * s};
}

bool contains(const HitBox& box, float x, float y) {
    return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

bool mouseIn(const HitBox& box) { return contains(box, viewState.mouseX, viewState.mouseY); }
