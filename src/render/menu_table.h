#pragma once
#include <cstdint>

#include "render/frame_record.h"

// The three menus, one row per item: what the overlay prints, what a click runs and whether
// the menu stays open. The drawing, the hit boxes, the hover and the commands all read these
// rows, so an item is added by adding its row (and its command's case in runMenuCommand).
enum class MenuCommand : int16_t {
    newGame,
    takeBack,
    replayGame,
    hint,
    exitGame,
    toggleShadows,
    toggleReflections,
    flatView,
    classicView,
    modernView,
    nextBoard,
    nextPieceSet,
    turnBoard,
    toggleMotionQuality,
    toggleClock,
    toggleCaptures,
    toggleMoves,
};

struct MenuItemRow {
    const char* label;
    const char* offLabel;          // printed instead while the flag below is not 1; or null
    int16_t OverlayInputs::*flag;  // the setting a toggle shows, as the frame draws it; or null
    MenuCommand command;
    bool staysOpen;                // the graphics toggles stay open so their effect can be compared at once
    bool needsReflectiveBoard;     // greyed on a board that cannot reflect
};

struct MenuRows {
    const char* title;
    const MenuItemRow* rows;
    int count;
};

constexpr int menuCount = 3;  // "Game", "Graphics", "Windows"
extern const MenuRows menus[menuCount];

// The label an item shows in a frame drawn from these panels' inputs.
const char* menuItemLabel(const MenuItemRow& row, const OverlayInputs& shown);
