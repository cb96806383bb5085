#pragma once
#include <cstdint>

// Where the overlay's pictures lie, and the click boxes taken from the same rectangles.
//
// Bar space: the menu bar, the menus and the information windows are laid out on a
// 1024 x 768 design screen, origin at its top-left corner, y down negative. Card space: the
// card's own 300 x 300 units, origin at its top-left corner. Both are scaled on screen by one
// factor, uiScale (the smaller of width / 1024 and height / 768), so the pictures keep their
// proportions at every size and nothing is cut off.
struct LayoutRect {
    float left, top, right, bottom;  // top above bottom: top > bottom
};

// A rectangle on the screen in pixels from the bottom-left of the drawing area, bounds
// included. Both the hover update and the click logic test the mouse against these.
struct HitBox {
    float left, right, bottom, top;
};

// The menu bar: title buttons side by side, each menu's item panels hanging under its title.
constexpr float menuTitlePitch = 128;
constexpr float menuBarHeight = 32;
constexpr float menuItemPitch = 26;     // the next item panel covers the rest of the one above
constexpr float menuItemWidth = 250;    // the panel's body; its shadow lies to the right
constexpr float menuItemBodyHeight = 28;

// The card's player buttons and start button, relative to the card's anchor.
constexpr float playerButtonDown = 31;      // both buttons' anchors below the card's
constexpr float side2ButtonRight = 140.5f;  // side 2's anchor right of side 1's
constexpr LayoutRect playerButtonRect{40, -40, 118, -118};
constexpr float playerDescriptionDown = 87;  // the description's anchor below its button's
constexpr float startButtonX = 65.5f, startButtonY = -242;
constexpr LayoutRect startButtonRect{0, 0, 165, -20.5f};

LayoutRect menuTitleRect(int menu);
// The part of an item's panel that shows: the next item covers all but menuItemPitch of it.
LayoutRect menuItemRect(int menu, int item);

// Bar or card rectangles on the screen.
HitBox barToScreen(const LayoutRect& r);
HitBox cardToScreen(const LayoutRect& r);

HitBox menuTitleBox(int menu);
HitBox menuItemBox(int menu, int item);
HitBox sideButtonBox(int side);  // side 1 or 2
HitBox startButtonBox();

bool contains(const HitBox& box, float x, float y);
// The same test at the current mouse position.
bool mouseIn(const HitBox& box);
