/*
 * Fixed rows for the three menus, and the choice of wording a toggle shows in a frame. An item is
 * known to the drawing by its menu and row numbers, so the order here is the order on screen.
 */
#include "render/menu_table.h"

#include <iterator>

namespace {
constexpr MenuItemRow gameRows[] = {
    {"New Game", nullptr, nullptr, MenuCommand::newGame, false, false},
    {"Take Back", nullptr, nullptr, MenuCommand::takeBack, false, false},
    {"Replay Game", nullptr, nullptr, MenuCommand::replayGame, false, false},
    {"Hint", nullptr, nullptr, MenuCommand::hint, false, false},
    {"Exit", nullptr, nullptr, MenuCommand::exitGame, false, false},
};
// Only the reflections row depends on the board: the overlay prints it in colour font 2 when the
// board cannot reflect.
constexpr MenuItemRow graphicsRows[] = {
    {"Shadows On", "Shadows Off", &OverlayInputs::shadowsOn, MenuCommand::toggleShadows, true, false},
    {"Reflections On", "Reflections Off", &OverlayInputs::reflectionsOn, MenuCommand::toggleReflections, true, true},
    {"2D View", nullptr, nullptr, MenuCommand::flatView, false, false},
    {"3D Classic", nullptr, nullptr, MenuCommand::classicView, false, false},
    {"3D Modern", nullptr, nullptr, MenuCommand::modernView, false, false},
    {"Change Board", nullptr, nullptr, MenuCommand::nextBoard, true, false},
    {"Change Pieces", nullptr, nullptr, MenuCommand::nextPieceSet, true, false},
    {"Turn Board", nullptr, nullptr, MenuCommand::turnBoard, false, false},
    {"Motion Adaptive", "Motion Full", &OverlayInputs::adaptiveMotion, MenuCommand::toggleMotionQuality, true, false},
};
constexpr MenuItemRow windowsRows[] = {
    {"Clock On", "Clock Off", &OverlayInputs::clockOn, MenuCommand::toggleClock, false, false},
    {"Captures On", "Captures Off", &OverlayInputs::capturesOn, MenuCommand::toggleCaptures, false, false},
    {"Moves On", "Moves Off", &OverlayInputs::movesOn, MenuCommand::toggleMoves, false, false},
};
}  // namespace

// The position here is also the index into the overlay's menuOpen and titleHover. Counts come from
// the arrays, so a new row is counted by itself.
const MenuRows menus[menuCount] = {
    {"Game", gameRows, static_cast<int>(std::size(gameRows))},
    {"Graphics", graphicsRows, static_cast<int>(std::size(graphicsRows))},
    {"Windows", windowsRows, static_cast<int>(std::size(windowsRows))},
};

const char* menuItemLabel(const MenuItemRow& row, const OverlayInputs& shown) {
    // Tested first because reading through a null member pointer is undefined; plain items such as
    // "Hint" end here.
    if (row.flag == nullptr || row.offLabel == nullptr) return row.label;
    // Only exactly 1 counts as on: shadowsOn 1 gives "Shadows On", 0 or 2 gives "Shadows Off".
    return shown.*row.flag == 1 ? row.label : row.offLabel;
}
