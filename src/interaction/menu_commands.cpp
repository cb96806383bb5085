#include "interaction/input_steps.h"
#include "interaction/view_presets.h"
#include "records/view_state.h"

namespace {
void toggle(int16_t& flag) { flag = flag ? 0 : 1; }

void toggleShadows() { toggle(viewState.shadowsOn); }
void toggleReflections() { toggle(viewState.reflectionsOn); }
void nextBoard() { viewState.boardIndex = static_cast<int16_t>((viewState.boardIndex + 1) % 6); }
void nextPieceSet() { viewState.pieceSetIndex = static_cast<int16_t>((viewState.pieceSetIndex + 1) % 6); }
void toggleClock() { toggle(viewState.clockOn); }
void toggleCaptures() { toggle(viewState.capturesOn); }
void toggleMoves() { toggle(viewState.movesOn); }

struct MenuItem {
    void (*command)();
    bool staysOpen;  // the graphics toggles stay open so their effect can be compared at once
};

constexpr MenuItem gameMenu[] = {
    {requestNewGame, false},
    {requestExit, false},
};
constexpr MenuItem graphicsMenu[] = {
    {toggleShadows, true},
    {toggleReflections, true},
    {presetFlatView, false},
    {presetClassicView, false},
    {presetModernView, false},
    {nextBoard, true},
    {nextPieceSet, true},
};
constexpr MenuItem windowsMenu[] = {
    {toggleClock, false},
    {toggleCaptures, false},
    {toggleMoves, false},
};

struct Menu {
    const MenuItem* items;
    int count;
};
constexpr Menu menus[] = {
    {gameMenu, 2},
    {graphicsMenu, 7},
    {windowsMenu, 3},
};
}  // namespace

bool runMenuCommand(int menu, int item) {
    if (menu < 0 || menu >= 3 || item < 0 || item >= menus[menu].count) return false;
    const MenuItem& entry = menus[menu].items[item];
    entry.command();
    return entry.staysOpen;
}
