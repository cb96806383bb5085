/*
 * Places the overlay's menus, buttons, rows and graph in design units and turns those rectangles
 * into pixel boxes for the mouse. Functions taking an OverlayInputs use the layout and window
 * flags of a frame's record; the others read layoutState, viewState and sessionState as they stand
 * at the call. Both kinds share the same templates and placing functions, so a change to a number
 * here moves the picture and its click box together.
 */
#include "render/hit_boxes.h"

#include "records/layout_state.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/frame_record.h"
#include "render/menu_table.h"

LayoutRect menuTitleRect(int menu) {
    const float left = static_cast<float>(menu) * menuTitlePitch;
    return {left, 0, left + menuTitlePitch, -menuBarHeight};
}

LayoutRect menuItemRect(int menu, int item) {
    const float left = static_cast<float>(menu) * menuTitlePitch;
    const float top = -menuBarHeight - static_cast<float>(item) * menuItemPitch;
    // The last item has no neighbour below to cover it, so its whole body counts: item 2 of menu 1
    // spans -84 to -110, or to -112 when it is last. The range test must come before menus[menu]
    // is read.
    const bool last = menu >= 0 && menu < menuCount && item == menus[menu].count - 1;
    return {left, top, left + menuItemWidth, top - (last ? menuItemBodyHeight : menuItemPitch)};
}

namespace {
// The layout record and a frame's record carry the layout under the same names.
template <typename Layout>
HitBox barBox(const Layout& v, const LayoutRect& r) {
    const float s = v.uiScale;
    // The two structs order their members differently, hence the shuffle. Design y is negative
    // downward and screen y grows upward, so adding keeps top above bottom.
    return {v.menuBarLeft + r.left * s, v.menuBarLeft + r.right * s, v.menuBarTop + r.bottom * s,
            v.menuBarTop + r.top * s};
}

template <typename Layout>
HitBox cardBox(const Layout& v, const LayoutRect& r) {
    const float s = v.uiScale;
    return {v.setupPanelX + r.left * s, v.setupPanelX + r.right * s, v.setupPanelY + r.bottom * s,
            v.setupPanelY + r.top * s};
}

// The stack's top meets the bar's bottom edge; each window shown adds its height, and the
// bottom piece closes the stack.
template <typename Layout>
float windowsBottom(const Layout& v) {
    if (v.clockOn != 1 && v.capturesOn != 1 && v.movesOn != 1) return -menuBarHeight;
    // The closing piece counts once however many windows are up: the clock alone ends at -32 - 9 -
    // 41.5 = -82.5, all three at -279.1.
    float bottom = -menuBarHeight - infoBottomPieceHeight;
    if (v.clockOn == 1) bottom -= infoWindowHeights[0];
    if (v.capturesOn == 1) bottom -= infoWindowHeights[1];
    if (v.movesOn == 1) bottom -= infoWindowHeights[2];
    return bottom;
}

LayoutRect replayButtonRectUnder(float windowsBottom, float rightShift, int button) {
    // With no window shown the first row runs from -40 to -66 and the second from -72 to -98.
    const float top = windowsBottom - 8;
    if (button == static_cast<int>(ReplayButton::playFromHere))
        return {766 + rightShift, top - 32, 910 + rightShift, top - 58};
    if (button == static_cast<int>(ReplayButton::analyse))
        return {916 + rightShift, top - 32, 1018 + rightShift, top - 58};
    const float left = 766 + rightShift + 64 * static_cast<float>(button);
    return {left, top, left + 58, top - 26};
}
// Below the status line that follows the buttons.
LayoutRect replayGraphRectUnder(float windowsBottom, float rightShift) {
    // 8 is the gap under the windows, 58 the depth of both button rows (32 + 26), and 36 the room
    // for the status line.
    const float top = windowsBottom - 8 - 58 - 36;
    return {766 + rightShift, top, 1018 + rightShift, top - 104};
}
}  // namespace

LayoutRect moveEntryRect(const OverlayInputs& shown) {
    const float top = windowsBottom(shown) - 8;
    return {766 + shown.rightShift, top, 1016 + shown.rightShift, top - menuItemPitch};
}

HitBox barToScreen(const LayoutRect& r) { return barBox(layoutState, r); }
HitBox cardToScreen(const LayoutRect& r) { return cardBox(layoutState, r); }
HitBox barToScreen(const LayoutRect& r, const OverlayInputs& shown) { return barBox(shown, r); }
HitBox cardToScreen(const LayoutRect& r, const OverlayInputs& shown) { return cardBox(shown, r); }

HitBox menuTitleBox(int menu) { return barToScreen(menuTitleRect(menu)); }

HitBox menuItemBox(int menu, int item) { return barToScreen(menuItemRect(menu, item)); }

HitBox sideButtonBox(int side) {
    const float right = side == 2 ? side2ButtonRight : 0;
    const LayoutRect& b = playerButtonRect;
    return cardToScreen({b.left + right, b.top - playerButtonDown, b.right + right, b.bottom - playerButtonDown});
}

float startButtonLeft(bool continueOffered) { return continueOffered ? startButtonBesideContinueX : startButtonX; }

HitBox startButtonBox() {
    const LayoutRect& b = startButtonRect;
    // Left at 65.5 the button would reach 230.5 and overlap Continue, which starts at 180; moved
    // to 8 it ends at 173.
    const float x = startButtonLeft(sessionState.continueOffered != 0);
    return cardToScreen({b.left + x, b.top + startButtonY, b.right + x, b.bottom + startButtonY});
}

HitBox timeControlBox() { return cardToScreen(timeControlRect); }
HitBox flagFallsBox() { return cardToScreen(flagFallsRect); }
HitBox continueBox() { return cardToScreen(continueRect); }

LayoutRect replayRowRect(int row) {
    // Row 13, the last of the 14 kept, ends at -302, above the close button's top at -320.
    const float top = replayFirstRowTop - replayRowPitch * static_cast<float>(row);
    return {replayCardRect.left + 8, top, replayCardRect.right - 8, top - replayRowPitch};
}

float infoWindowsBottom() { return windowsBottom(viewState); }

LayoutRect replayButtonRect(int button) {
    return replayButtonRectUnder(windowsBottom(viewState), layoutState.rightShift, button);
}
LayoutRect replayButtonRect(int button, const OverlayInputs& shown) {
    return replayButtonRectUnder(windowsBottom(shown), shown.rightShift, button);
}

HitBox replayRowBox(int row) { return cardToScreen(replayRowRect(row)); }
HitBox replayCloseBox() { return cardToScreen(replayCloseRect); }
HitBox replayCardBox() { return cardToScreen(replayCardRect); }
HitBox replayButtonBox(int button) { return barToScreen(replayButtonRect(button)); }
LayoutRect replayGraphRect(const OverlayInputs& shown) { return replayGraphRectUnder(windowsBottom(shown), shown.rightShift); }
HitBox replayGraphBox() { return barToScreen(replayGraphRectUnder(windowsBottom(viewState), layoutState.rightShift)); }

bool contains(const HitBox& box, float x, float y) {
    // Neighbouring boxes share an edge, so a point exactly on it lies in both and the caller's
    // order of tests decides.
    return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

bool mouseIn(const HitBox& box) { return contains(box, viewState.mouseX, viewState.mouseY); }
