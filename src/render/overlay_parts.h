#pragma once

#include "models/model.h"

// Pieces of the overlay shared by its files.

// From overlay space (screen pixels, origin bottom-left) into bar space: the top-left corner,
// scaled so the 1024-unit design width spans the screen; y down the screen is negative.
void enterBarSpace();
// The new-game card with its shadow, start button and both sides' players.
void drawSetupCard();
// A model slot that start-up has not filled draws nothing.
inline void drawSlot(Ms3dModel* model) {
    if (model) model->draw();
}
