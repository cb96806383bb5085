#pragma once

#include "records/game_state.h"

// Resets the game and the chess fields of the view record to a new game.
void newGame();
