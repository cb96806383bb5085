#pragma once
#include <cstdint>

// Where the overlay's pictures lie, and the click boxes taken from the same rectangles.
//
// Bar space: the menu bar, the menus and the information windows are laid out on a
// 1024 x 768 design screen, origin at its top-left corner, y down negative. Card space: the
// card's own 300 x 300 units, origin at its top-left corner. Both are scaled on screen by one
// factor, uiScale (the smaller of width / 1024 and height / 768), so the pictures keep their
// proportions at every size and nothing is cut off. On a window wider than 4:3 the parts at the
// bar's right end stand rightShift units further right (see LayoutState).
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

// The information windows stacked under the bar's right end: clock, captures, moves, each moving
// the ones below it down by its height, and the bottom piece that closes the stack.
constexpr float infoWindowHeights[3] = {41.5f, 98.3f, 98.3f};
constexpr float infoBottomPieceHeight = 9;

// The card's player buttons and start button, relative to the card's anchor.
constexpr float playerButtonDown = 31;      // both buttons' anchors below the card's
constexpr float side2ButtonRight = 140.5f;  // side 2's anchor right of side 1's
constexpr LayoutRect playerButtonRect{40, -40, 118, -118};
constexpr float playerDescriptionDown = 87;  // the description's anchor below its button's
constexpr float startButtonX = 65.5f, startButtonY = -242;
constexpr LayoutRect startButtonRect{0, 0, 165, -20.5f};
// Between the pictures and the start button: the time control (a click steps to the next) and
// "Flag falls" on or off. With an unfinished game to continue, the start button moves left
// and "Continue" stands beside it.
constexpr LayoutRect timeControlRect{20, -212, 148, -234};
constexpr LayoutRect flagFallsRect{154, -212, 280, -234};
constexpr float startButtonBesideContinueX = 8;
constexpr LayoutRect continueRect{180, -242, 292, -262.5f};
// The question before leaving a game in progress, in card space over the board.
constexpr LayoutRect leavePromptRect{-40, -100, 340, -196};

// The replay chooser card, in card space but wider and taller than the new-game card: its title
// band, the list's caption line and rows, and the close button. On a 4:3 screen it spans the
// design screen from 12 to 756, left of the information windows, which it must not cover.
constexpr LayoutRect replayCardRect{-350, 60, 394, -360};
constexpr float replayCardBandBottom = 30;
constexpr float replayFirstRowTop = 6, replayRowPitch = 22;
constexpr LayoutRect replayCloseRect{284, -320, 384, -346};
// The step buttons under the information windows (bar space): start, back, forward, end in a
// row, "Play From Here" under them, and the line that tells the move shown.
enum class ReplayButton : int16_t { start = 0, back = 1, forward = 2, end = 3, playFromHere = 4, analyse = 5 };
constexpr int replayButtonCount = 6;

LayoutRect menuTitleRect(int menu);
// The part of an item's panel that shows: the next item covers all but menuItemPitch of it.
LayoutRect menuItemRect(int menu, int item);

// Bar or card rectangles on the screen.
HitBox barToScreen(const LayoutRect& r);
HitBox cardToScreen(const LayoutRect& r);
// The same for a frame being drawn, from the layout its record carries.
struct OverlayInputs;
HitBox barToScreen(const LayoutRect& r, const OverlayInputs& shown);
HitBox cardToScreen(const LayoutRect& r, const OverlayInputs& shown);

HitBox menuTitleBox(int menu);
HitBox menuItemBox(int menu, int item);
HitBox sideButtonBox(int side);  // side 1 or 2
HitBox startButtonBox();
// The start button's left edge in card units: moved aside when "Continue" is offered.
float startButtonLeft(bool continueOffered);
HitBox timeControlBox();
HitBox flagFallsBox();
HitBox continueBox();

// A row of the chooser's list (0 the top row shown), and the step buttons.
LayoutRect replayRowRect(int row);
// Bar units: the bottom of the information windows as they are shown (the bar's bottom edge
// when none is), which the step buttons hang under.
float infoWindowsBottom();
LayoutRect replayButtonRect(int button);
LayoutRect replayButtonRect(int button, const OverlayInputs& shown);
// The typed-move line's panel, under the information windows at the right; what is said of
// the move tried goes on a second panel under it.
LayoutRect moveEntryRect(const OverlayInputs& shown);
HitBox replayRowBox(int row);
HitBox replayCloseBox();
HitBox replayCardBox();
HitBox replayButtonBox(int button);
// The evaluation graph under the replay's buttons, in bar units and on the screen.
LayoutRect replayGraphRect(const OverlayInputs& shown);
HitBox replayGraphBox();

bool contains(const HitBox& box, float x, float y);
// The same test at the current mouse position.
bool mouseIn(const HitBox& box);
