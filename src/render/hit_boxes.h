#pragma once
#include <cstdint>

// The rectangles of the menu bar, the open menu and the setup card's buttons, in pixels from
// the bottom-left of the drawing area, bounds included. Both the hover update and the click
// logic test the mouse against them.
struct HitBox {
    float left, right, bottom, top;
};

constexpr int menuCount = 3;                           // "Game", "Graphics", "Windows"
constexpr int16_t menuItemCounts[menuCount] = {2, 7, 3};

HitBox menuTitleBox(int menu);
HitBox menuItemBox(int menu, int item);
HitBox sideButtonBox(int side);  // side 1 or 2
HitBox startButtonBox();

bool contains(const HitBox& box, float x, float y);
// The same test at the current mouse position.
bool mouseIn(const HitBox& box);
