#pragma once
#include <cstdint>

// Puts gameState.moveText into the on-screen move list as the move `side` has just made.
void appendMoveList(int16_t side);
