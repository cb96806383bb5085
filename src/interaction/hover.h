#pragma once

// What the pointer is over, and what that means: the pick (render/pick.h) and the hit boxes
// say what lies under it; these decide which menu, card button, piece or square lights up and
// what a click there acts on.

// The frame's hover and pick update: pickedSquare, the menu and card hover flags, the menu
// switch while a menu is open, and pointerOverActive. While a drag turns or slides the camera
// the board is not picked (the last pick stands): the pointer is held where the drag began.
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
    bool pickDeferred = false;  // a camera drag held the board's pick back (the last one stands)
};
extern HoverMark hoverMark;
// A click acts on what is under the pointer when it is clicked: when the mouse has moved since
// the last hover update, or a drag held its pick back, the hover is brought up to date at the
// mouse (picking the board as it is now) before the click is acted on.
void refreshHoverAtMouse();
