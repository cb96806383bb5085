/*
 * Turns a menu and item number into an action: the row found in the menu table names a command,
 * and one switch either calls the function that carries it out or changes viewState directly.
 * Numbers outside the table are refused before any row is read, so the switch sees only commands
 * of existing rows. Whether the menu stays open is the row's own setting and does not depend on
 * what the command did.
 */
#include "interaction/board_side.h"
#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "interaction/view_presets.h"
#include "records/view_state.h"
#include "render/menu_table.h"
#include "render/model_slots.h"

namespace {
void toggle(int16_t& flag) { flag = flag ? 0 : 1; }

// Cycles through 0 to 5: 4 gives 5, and 5 gives (5 + 1) % 6 = 0.
void next(int16_t& index) { index = static_cast<int16_t>((index + 1) % 6); }

void run(MenuCommand command) {
    ViewState& v = viewState;
    switch (command) {
    case MenuCommand::newGame: requestNewGame(); break;
    case MenuCommand::takeBack: requestTakeBack(); break;
    case MenuCommand::replayGame: requestReplayChooser(); break;
    case MenuCommand::hint: requestHint(); break;
    case MenuCommand::exitGame: requestExit(); break;
    case MenuCommand::toggleShadows: toggle(v.shadowsOn); break;
    case MenuCommand::toggleReflections: toggle(v.reflectionsOn); break;
    case MenuCommand::flatView: presetFlatView(); break;
    case MenuCommand::classicView: presetClassicView(); break;
    case MenuCommand::modernView: presetModernView(); break;
    case MenuCommand::nextBoard:
        next(v.boardIndex);
        // The index has to step first, as the load is given the new one.
        loadChosenTextures(v.boardIndex, v.pieceSetIndex);
        break;
    case MenuCommand::nextPieceSet:
        next(v.pieceSetIndex);
        loadChosenTextures(v.boardIndex, v.pieceSetIndex);
        break;
    case MenuCommand::turnBoard: turnBoardOver(); break;
    case MenuCommand::toggleMotionQuality: toggle(v.adaptiveMotion); break;
    case MenuCommand::toggleClock: toggle(v.clockOn); break;
    case MenuCommand::toggleCaptures: toggle(v.capturesOn); break;
    case MenuCommand::toggleMoves: toggle(v.movesOn); break;
    }
}
}  // namespace

bool runMenuCommand(int menu, int item) {
    if (menu < 0 || menu >= menuCount || item < 0 || item >= menus[menu].count) return false;
    const MenuItemRow& row = menus[menu].rows[item];
    run(row.command);
    return row.staysOpen;
}
