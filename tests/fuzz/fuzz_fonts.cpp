// The font-sheet loader before its upload: any bytes are refused or decoded, and the glyph
// measurement of sheet 0 stays inside the cells and the ranges the advance table needs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so any read past the input is caught.
    std::vector<uint8_t> bytes(data, data + size);
    for (int8_t& w : glyphWidth) w = -1;
    glyphCellWidth = -1;
    BmpLayout layout;
    std::vector<uint8_t> rgb;
    const bool decoded = decodeFontSheet(bytes.data(), bytes.size(), 0, layout, rgb);
    if (!decoded) {
        // A refused sheet measures nothing.
        if (glyphCellWidth != -1 || !rgb.empty()) __builtin_trap();
        return 0;
    }
    if (layout.width > maxBitmapSide || layout.height > maxBitmapSide) __builtin_trap();
    if (glyphCellWidth != layout.width / 16) __builtin_trap();
    for (int g = 0; g < 128; ++g) {
        if (glyphWidth[g] < 0) __builtin_trap();
        // Ink lies inside its cell, or an empty cell counts half a cell.
        if (glyphCellWidth > 0 && glyphWidth[g] >= glyphCellWidth && glyphWidth[g] != 127) __builtin_trap();
        const int16_t advance = glyphAdvance(g);
        if (advance < 0 || (glyphCellWidth > 0 && advance > 35)) __builtin_trap();
    }
    // Sheets 1 and 2 are decoded the same way and measure nothing.
    glyphCellWidth = -1;
    std::vector<uint8_t> other;
    if (!decodeFontSheet(bytes.data(), bytes.size(), 2, layout, other) || other != rgb || glyphCellWidth != -1)
        __builtin_trap();
    return 0;
}
