#pragma once
#include <cstdint>

// The name of the nearest square, piece or promotion choice under the mouse pixel, or -1.
// Runs in OpenGL selection mode and leaves the displayed picture untouched.
int16_t pickAtMouse();
// The same answer, reusing the last one while nothing the pick reads has changed (pickMemo).
int16_t pickAtMouseReusing();

class Ms3dModel;
// Draws a model in the pick pass, unless its box lies wholly outside the pick region, where
// none of its triangles could be hit. The selection pass runs every vertex it is given
// through the software path, so the pieces far from the pointer cost nothing this way.
void drawPickable(Ms3dModel* model);
// drawPickable in the pick pass, a plain draw otherwise.
void drawForPick(Ms3dModel* model, bool pick);

// The frame's hover and pick update: pickedSquare, the menu and card hover flags, the menu
// switch while a menu is open, and pointerOverActive.
void updateHover();
// What lies under the mouse after a frame, for the next ticks' clicks: updateHover, but
// nothing under the opening card.
void updateHoverAfterFrame();
// The part of it that needs no picking: the menu titles and items, and the card's buttons
// while the card is up.
void updatePanelHover();

// Where the last hover update looked (mouse pixel), once a frame has made one.
struct HoverMark {
    bool made = false;
    float mouseX = 0, mouseY = 0;
};
extern HoverMark hoverMark;
// A click acts on what is under the pointer when it is clicked: when the mouse has moved since
// the last hover update, updateHover runs again at the mouse before the click is acted on.
void refreshHoverAtMouse();
