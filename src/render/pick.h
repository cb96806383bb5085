#pragma once
#include <cstdint>

// The name of the nearest square, piece or promotion choice under the mouse pixel, or -1.
// Runs in OpenGL selection mode and leaves the displayed picture untouched.
int16_t pickAtMouse();
// The same answer, reusing the last one while nothing the pick reads has changed (pickMemo).
int16_t pickAtMouseReusing();

// The frame's hover and pick update: pickedSquare, the menu and card hover flags, the menu
// switch while a menu is open, and pointerOverActive.
void updateHover();
