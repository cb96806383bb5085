#pragma once
#include <string>

#include "kit/raster.h"

// Text rasterised with FreeType from the DejaVu faces of fonts-dejavu-core.
enum class Face { Sans, SansBold, Serif, SerifBold };

// Draws text into a coverage map with its pen starting at x on the baseline y (pixels,
// y down). Returns the pen position after the text.
float drawText(Coverage& target, Face face, float pixelSize, float x, float baseline, const std::string& text);
// Draws text centred on x.
void drawTextCentred(Coverage& target, Face face, float pixelSize, float centreX, float baseline, const std::string& text);
// One character given by its code point, with its ink centred in the box (x0, y0)–(x1, y1),
// scaled to fill the box's height. Used for the chess symbols.
void drawSymbolInBox(Coverage& target, Face face, char32_t code, float x0, float y0, float x1, float y1);

// Font sheet layout: 16 × 16 cells of this many pixels; the baseline lies this many
// pixels above the bottom of a cell.
constexpr int fontCellSize = 32;
constexpr int fontBaselineFromBottom = 12;
// The cell rows (from the top, inclusive) a glyph may ink. The game prints menu items at
// fixed heights, each cell 32 × 0.575 text units tall, and the tightest item boxes leave
// rows 6.8 to 25.0 of the cell; linear filtering spreads each texel row half a row
// further, so ink stays in whole rows 8 to 23.
constexpr int fontInkTopRow = 8;
constexpr int fontInkBottomRow = 23;
