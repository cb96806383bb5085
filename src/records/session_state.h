#pragma once
#include <cstdint>

// What the player is asked or offered around a game: the question before leaving a game in
// progress, the new-game card's clock choices and its offer to continue the last unfinished
// game of the record.
struct SessionState {
    int16_t leavePromptShown = 0;   // "Leave the game?" waits for its answer
    int16_t continueOffered = 0;    // the record's last game is ours and unfinished
    int16_t continueHover = 0;
    int16_t timeControlHover = 0;
    int16_t flagFallsHover = 0;
};

extern SessionState sessionState;
