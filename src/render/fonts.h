#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "assets/bmp_texture.h"
#include "assets/pack.h"

// The three bitmap font sheets "Font0.bmp" to "Font2.bmp": 16 x 16 glyph cells each, the
// upper half glyph set 0 and the lower half glyph set 1. Sheet 0 is the mask font and the
// one whose glyphs are measured.
extern uint32_t fontTexture[3];
extern uint32_t fontListBase[3];
extern int8_t glyphWidth[128];  // rightmost inked column of each cell of sheet 0
extern int16_t glyphCellWidth;  // sheet 0 width / 16

// Reads the three sheets from the pack; a sheet over the bitmap limits (assets/bmp_texture.h)
// is reported on stderr and treated as missing.
bool loadFonts(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);
// Decodes one sheet into fontTexture[fontIndex]; sheet 0 is measured as well.
void loadFontSheet(const uint8_t* bytes, size_t size, int32_t fontIndex);
// Everything loadFontSheet does before the upload: the decoded rows, and for sheet 0 the
// glyph measurement. False, measuring nothing, when the sheet is refused.
bool decodeFontSheet(const uint8_t* bytes, size_t size, int32_t fontIndex, BmpLayout& layout,
                     std::vector<uint8_t>& rgb);
// Compiles 256 glyph lists per font, each a 32 x 32 quad followed by the glyph's advance.
void buildFonts();
void deleteFonts();
// The advance of cell i in units of the 32-unit glyph quad.
int16_t glyphAdvance(int32_t cell);
