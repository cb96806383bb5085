#pragma once

#include "kit/overlay_quads.h"

// Where the overlay models lie in their own units. The game places them by translations
// alone (bar space: the 1024 x 768 design screen, y down is negative; card space: 300 units
// per card; both scaled by one factor), and its click boxes are the same rectangles
// (src/render/hit_boxes.h), so these must agree with them. x0 < x1, y0 > y1 (top above bottom).

// The black texture used by every picture that only darkens the frame.
constexpr const char* overlayBlackTexture = "OverlayBlack.bmp";

// Bar space, origin at the top-left corner of the screen.
constexpr OverlayRect titleBarRect{0, 0, 1024, -32};
constexpr OverlayRect titleBarShadowRect{0, 0, 1024, -64};       // drawn 5 units lower
constexpr OverlayRect titleButtonRect{0, 0, 128, -32};           // title m drawn 128·m to the right
// A title's click box is its whole 128 x 32 cell of the bar; the button's body lies inside it.
constexpr OverlayRect titleButtonBody{3, -1.5f, 125, -20};
constexpr OverlayRect menuItemRect{0, 0, 256, -32};              // item panels 26 units apart
constexpr OverlayRect menuItemBody{0, 0, 250, -28};   // the next item covers the last 2
constexpr OverlayRect menuHighlightRect{0, 0, 256, -32};
// Status label wells inside the title bar (the game prints the side labels there).
constexpr OverlayRect statusWellWhite{800, -4, 900, -29};
constexpr OverlayRect statusWellBlack{907, -4, 1016, -29};

// The information windows: one quad for all four panels; each panel's picture fills the top
// part of it (the game moves 41.5 units down after the clock, 98.3 after the others).
constexpr OverlayRect infoWindowRect{764, -39, 1020, -167};
constexpr float clockWindowHeight = 41.5f;
constexpr float capturesWindowHeight = 98.3f;
constexpr float movesWindowHeight = 98.3f;
constexpr float bottomPieceHeight = 9.0f;
// A captured-piece icon around its drawing position (in the window's 0.75 scale).
constexpr OverlayRect capturedIconRect{-4, -2, 28, -34};

// Card space: the card is 300 × 300 with its top-left corner at the anchor.
constexpr float cardSize = 300;
constexpr OverlayRect cardRect{0, 0, 300, -300};
// Relative to the player button's anchor (the card anchor moved down 31, side 2 also 140.5 right).
constexpr OverlayRect playerButtonRect{40, -40, 118, -118};
// Relative to the description anchor (the button anchor moved down 87), under the button.
constexpr OverlayRect playerDescriptionRect{15, -36, 143, -100};
// Relative to the start button's anchor (65.5 right, 242 down).
constexpr OverlayRect startButtonRect{0, 0, 165, -20.5f};

// The mouse pointer: drawn at the mouse with 15 screen pixels per unit at 1024 × 768; the
// tip of the arrow is the origin.
constexpr float pointerUnitsPerTexture = 32.0f / 15.0f;
constexpr OverlayRect pointerRect{0, 0, pointerUnitsPerTexture, -pointerUnitsPerTexture};

// A flat piece lies on its square (10.5 units) in the x–z plane, image top toward −z.
constexpr float flatPieceSize = 10.5f;
