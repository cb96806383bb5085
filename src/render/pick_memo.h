#pragma once
#include <cstdint>

#include "records/view_state.h"

// Everything the pick pass reads: the mouse pixel, the viewport, the camera and glide, the
// pieces on the board, the piece set, the view, the chooser and whose it is, the game's end,
// and the selection.
struct PickInputs {
    float mouseX = 0, mouseY = 0;
    int32_t viewport[4] = {};
    SceneState scene;
    char board[64] = {};
    int16_t pieceSetIndex = 0;
    int16_t flatView = 0;
    int16_t promotionShown = 0;
    int16_t promotionSquare = 0;
    int16_t sideToMove = 0;
    int16_t gameOver = 0;
    int16_t selectedSquare = noSquare;

    bool operator==(const PickInputs&) const = default;
};

// The pick pass's own cache, not a game record: the last pick and what it was made from; a
// frame whose inputs are the same reuses its result.
struct PickMemo {
    bool valid = false;
    PickInputs inputs;
    int16_t result = -1;
    uint32_t freshPicks = 0;  // selection passes run, for the tests
    bool skipsModelsOutside = true;  // off only in tests, to compare with every model drawn
    uint32_t modelsSkipped = 0;
};

extern PickMemo pickMemo;
