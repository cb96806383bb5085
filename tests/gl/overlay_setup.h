#pragma once
#include <cstdint>
#include <vector>

// The game's drawing state for overlay tests and pictures: the generated pack opened as
// start-up opens it, the font sheets and every model of the catalogue loaded into the model
// slots. Needs a current OpenGL context.
bool loadGameAssets();

// The window's projection, viewport and layout values for a screen of width x height, with
// the view and game records at their start values (the opening card up).
void setScreen(int width, int height);

// The same, past the opening card and the setup card, in "3D Modern" with no fade, ready to
// draw frames, the pointer at (mouseX, mouseY).
void showGameInPlay(int width, int height, float mouseX, float mouseY);

// Clears to the colour and draws one overlay (or a whole frame) as the game does.
void drawOverlayOver(uint32_t clearRgb);

// RGB bytes of the lower-left width x height pixels, rows from the bottom.
std::vector<uint8_t> readScreen(int width, int height);
