#pragma once
#include <cstdint>
#include <vector>

#include "records/game_state.h"

// What stood before one move of the game: the game record, the view fields a move changes
// and the length of the record file, enough to put the game back exactly as it was.
struct MoveSnapshot {
    GameState game;
    int8_t lastMoveMarks[64];
    char displayBoard[64];
    float clockMs[3];
    int16_t clockRunning;
    int64_t recordLength;  // the record file's length before the move's line; -1 when unknown
};

// The moves of the current game that stand, oldest first; emptied by a new game.
extern std::vector<MoveSnapshot> moveHistory;
