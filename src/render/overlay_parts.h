#pragma once

#include <cstdint>

#include "models/model.h"

// Pieces of the overlay shared by its files.

// From overlay space (screen pixels, origin bottom-left) into bar space: the top-left corner,
// scaled so the 1024-unit design width spans the screen; y down the screen is negative.
void enterBarSpace();
// Text in bar space: (x, y) the lower-left corner of the first glyph in bar units, size bar
// units per glyph-quad unit (32 per glyph quad), an optional shadow 1.6 units down and to the
// right; wholePixels puts the corner and the shadow offset on whole screen pixels.
void printBarText(float x, float y, const char* text, int32_t colourFont, float sizeX, float sizeY, bool shadow,
                  bool wholePixels = false);
// The side labels in their wells of the bar, and their glyph size (bar units per glyph unit).
constexpr float statusLabelX[2] = {809.6f, 916.8f};
constexpr float statusTextSize[2] = {0.92f, 0.88f};
// The new-game card with its shadow, start button and both sides' players.
void drawSetupCard();
// The card's clock choices and "Continue" (card_choices.cpp), and the question before leaving.
void drawSetupCardChoices();
void drawLeavePrompt();
// The replay's chooser card, and its step buttons under the information windows.
void drawReplayChooser();
void drawReplayButtons();
// The typed-move line with what was said of the move tried, and how the game ended.
void drawMoveEntryLine();
void drawResultCard();
// A model slot that start-up has not filled draws nothing.
inline void drawSlot(Ms3dModel* model) {
    if (model) model->draw();
}
