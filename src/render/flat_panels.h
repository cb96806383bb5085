#pragma once
#include <cstdint>

#include "render/hit_boxes.h"

// Flat panels drawn straight in GL over the overlay, in the colours of the new-game card and
// the information windows: the replay's chooser, buttons and evaluation graph, the card's
// clock choices, the question before leaving a game. Their click boxes are the same rectangles.
struct Rgb {
    float r, g, b;
};
constexpr Rgb rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

constexpr Rgb cardTop = rgb255(253, 253, 251), cardBottom = rgb255(236, 238, 243);
constexpr Rgb bandTop = rgb255(74, 96, 150), bandBottom = rgb255(40, 56, 104);
constexpr Rgb cardBorder = rgb255(110, 120, 146);
constexpr Rgb rowLit = rgb255(206, 218, 242), rowStripe = rgb255(244, 245, 249);
constexpr Rgb buttonTop = rgb255(248, 247, 243), buttonBottom = rgb255(222, 224, 232);
constexpr Rgb buttonLitTop = rgb255(214, 226, 250), buttonLitBottom = rgb255(176, 194, 236);
// Dark enough for white text at 4.5:1 or more in both states (the lit one a shade lighter).
constexpr Rgb playTop = rgb255(40, 112, 54), playBottom = rgb255(22, 78, 34);
constexpr Rgb playLitTop = rgb255(46, 122, 60), playLitBottom = rgb255(26, 88, 40);

constexpr float rowTextSize = 0.62f, captionTextSize = 0.62f, titleTextSize = 0.92f;

// A box of the screen (overlay space) filled with a vertical gradient, outlined when border
// is given.
void fillBox(const HitBox& b, Rgb top, Rgb bottom, const Rgb* border);
// Its outline alone, one pixel wide.
void outlineBox(const HitBox& b, Rgb border);
// Text at (x, y) in card units.
void printCardText(float x, float y, const char* text, int32_t colourFont, float size, bool shadow = false);
// A button: its box lit or not, its label centred; green for the button that starts play.
void drawCardButton(const LayoutRect& rect, const char* label, bool lit, bool green);
