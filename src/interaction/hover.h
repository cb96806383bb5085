#pragma once

// What the pointer is over, and what that means: the pick (render/pick.h) and the hit boxes
// say what lies under it; these decide which menu, card button, piece or square lights up and
// what a click there acts on.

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
