#pragma once
#include <cstdint>
#include <string>

// Text on the 640 x 480 virtual screen; (x, y) is the lower-left corner of the first glyph,
// y counted down from the top. Draws a mask pass with sheet 0 and, when colourFont is 1 or
// 2, a colour pass with that sheet; a non-zero shadow offset first draws the same pair
// offset, from the lower halves of sheets 0 and 1. Needs GL_TEXTURE_2D enabled.
void printText(int32_t x, int32_t y, int16_t shadowDx, int16_t shadowDy, const char* text, int32_t colourFont,
               float scaleX, float scaleY);
// Where a text goes: an orthographic space of spaceWidth x spaceHeight units over the
// viewport, y up; (x, y) the lower-left corner of the first glyph; a glyph quad is 32 x 32
// units before the scales.
struct TextPlace {
    double spaceWidth, spaceHeight;
    double x, y;
    float scaleX, scaleY;
};
// printText at any placement; the shadow offset is in the same units, y up.
void printTextAt(const TextPlace& at, double shadowDx, double shadowDy, const char* text, int32_t colourFont);
// The advance of a text in glyph-quad units times scaleX (0 before the fonts are measured).
double textWidth(const char* text, float scaleX);
// The text cut to fit width units at scaleX, "..." marking the cut.
std::string fittedText(const std::string& text, double width, float scaleX);
// Multiplies the frame by the sheet's colours; leaves a white material, blending off, depth
// test on and the blend function (GL_SRC_ALPHA, GL_ONE).
void printMaskPass(int32_t x, int32_t y, const char* text, int32_t font, int32_t glyphSet, float scaleX, float scaleY);
// Adds the sheet's colours to the frame with the state the mask pass left.
void printColourPass(int32_t x, int32_t y, const char* text, int32_t font, int32_t glyphSet, float scaleX,
                     float scaleY);
