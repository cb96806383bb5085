#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/art.h"
#include "kit/fonts.h"
#include "unit/assetgen_file_readers.h"

namespace {

struct Sheets {
    DecodedBmp sheet[3];
};

const Sheets& sheets() {
    static Sheets s = [] {
        Sheets out;
        std::vector<PackSource> entries;
        addFontSheets(entries);
        for (const PackSource& e : entries) {
            for (int i = 0; i < 3; ++i) {
                if (e.name == "Font" + std::to_string(i) + ".bmp") {
                    const std::string error = decodeBmp(e.data, out.sheet[i]);
                    EXPECT_EQ(error, "") << e.name;
                }
            }
        }
        return out;
    }();
    return s;
}

// Rightmost column with red below 255 in a cell of sheet 0, -1 for none (the game's rule).
int inkRight(const DecodedBmp& s, int cell) {
    const int size = s.width / 16, ox = (cell % 16) * size, oy = (cell / 16) * size;
    int right = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (s.pixel(ox + x, oy + y)[0] != 255) right = std::max(right, x);
        }
    }
    return right;
}

TEST(FontSheets, ThreeSquareSheetsOfSixteenCells) {
    for (int i = 0; i < 3; ++i) {
        const DecodedBmp& s = sheets().sheet[i];
        EXPECT_EQ(s.width, s.height) << i;
        EXPECT_TRUE(isPowerOfTwo(s.width)) << i;
        EXPECT_EQ(s.width % 16, 0) << i;
    }
}

TEST(FontSheets, EveryPrintableCharacterHasInkAndTheSpaceIsBlankButNarrow) {
    const DecodedBmp& s = sheets().sheet[0];
    ASSERT_GT(s.width, 0);
    // The space measures as a word space (a cell without any measured ink would advance
    // half a cell), yet nothing in it is visible.
    const int size = s.width / 16;
    EXPECT_GT(inkRight(s, 0), 2) << "space";
    EXPECT_LT(inkRight(s, 0), inkRight(s, 'n' - 32)) << "space";
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = s.pixel(x, y);
            EXPECT_GE(int(p[0]) + p[1] + p[2], 3 * 255 - 2) << "space cell pixel " << x << "," << y;
        }
    }
    for (int c = 33; c < 127; ++c) {
        const int right = inkRight(s, c - 32);
        EXPECT_GT(right, 0) << "character " << char(c) << " (ink only in column 0 would be measured as empty)";
        EXPECT_LT(right, s.width / 16 - 1) << "character " << char(c) << " touches the next cell";
    }
    for (int cell = 127 - 32; cell < 128; ++cell) EXPECT_EQ(inkRight(s, cell), -1) << cell;
    // Glyphs are drawn with linear filtering over their whole cell, so ink on a cell's border
    // rows or columns would show beside the neighbouring glyphs.
    for (int cell = 0; cell < 256; ++cell) {
        const int ox = (cell % 16) * size, oy = (cell / 16) * size;
        for (int i = 0; i < size; ++i) {
            for (auto [x, y] : {std::pair{i, 0}, std::pair{i, size - 1}, std::pair{0, i}, std::pair{size - 1, i}}) {
                EXPECT_EQ(s.pixel(ox + x, oy + y)[0], 255) << "cell " << cell << " border pixel " << x << "," << y;
            }
        }
    }
    // Wider letters measure wider: the game's advances come from these widths.
    EXPECT_GT(inkRight(s, 'W' - 32), inkRight(s, 'i' - 32));
    EXPECT_GT(inkRight(s, 'm' - 32), inkRight(s, 'n' - 32));
}

// The game prints menu item j at text y 39, 56, 73, 89, 105, 121, 137 with cells 32 × 0.575
// text units tall, and tests the mouse against boxes 17.5 text units tall from 17.5·(j + 1)
// down. Each glyph's ink, spread half a texel each way by linear filtering, must stay in the
// cell rows every item's box leaves, or a label shows across its neighbour's box.
TEST(FontSheets, GlyphInkStaysInTheRowsEveryMenuItemBoxLeaves) {
    const DecodedBmp& s = sheets().sheet[0];
    ASSERT_GT(s.width, 0);
    const int size = s.width / 16;
    const float cellTextHeight = 32 * 0.575f, row = cellTextHeight / float(size);
    float top = -1e9f, bottom = 1e9f;   // cell rows, from the cell's top edge
    const int itemY[7] = {39, 56, 73, 89, 105, 121, 137};
    for (int j = 0; j < 7; ++j) {
        const float cellTop = float(itemY[j]) - cellTextHeight;
        top = std::max(top, (17.5f * float(j + 1) - cellTop) / row);
        bottom = std::min(bottom, (17.5f * float(j + 2) - cellTop) / row);
    }
    for (int cell = 0; cell < 128; ++cell) {
        const int ox = (cell % 16) * size, oy = (cell / 16) * size;
        int first = size, last = -1;   // rows with visible ink
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (s.pixel(ox + x, oy + y)[0] < 250) first = std::min(first, y), last = std::max(last, y);
            }
        }
        if (last < 0) continue;
        EXPECT_GE(float(first) - 0.5f, top) << "character " << char(cell + 32);
        EXPECT_LE(float(last) + 1.5f, bottom) << "character " << char(cell + 32);
    }
}

TEST(FontSheets, ColourSheetsMatchTheMaskAndAddNothingElsewhere) {
    const Sheets& all = sheets();
    const DecodedBmp &mask = all.sheet[0], &white = all.sheet[1], &grey = all.sheet[2];
    ASSERT_EQ(white.width, mask.width);
    ASSERT_EQ(grey.width, mask.width);
    int inked = 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const uint8_t *m = mask.pixel(x, y), *w = white.pixel(x, y), *g = grey.pixel(x, y);
            if (y >= mask.height / 2) {
                // Shadow half: the colour pass adds nothing, so the shadow stays dark.
                ASSERT_EQ(w[0] | w[1] | w[2], 0) << x << "," << y;
                ASSERT_EQ(g[0] | g[1] | g[2], 0) << x << "," << y;
                continue;
            }
            // White letters exactly where the mask is dark, in proportion.
            ASSERT_NEAR(int(w[0]), 255 - int(m[0]), 1) << x << "," << y;
            if (m[0] == 255) {
                ASSERT_EQ(g[0] | g[1] | g[2], 0) << x << "," << y;
            } else {
                ++inked;
                ASSERT_LE(g[0], w[0]) << "grey sheet is dimmer";
            }
        }
    }
    EXPECT_GT(inked, 1000);
}

TEST(FontSheets, ShadowHalfIsASoftCopyOfTheGlyphs) {
    const DecodedBmp& s = sheets().sheet[0];
    const int size = s.width / 16;
    for (int c : {'A', 'g', '0', '#'}) {
        const int cell = c - 32, shadowCell = cell + 128;
        int darkest = 255, shaded = 0, glyphInk = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint8_t v = s.pixel((shadowCell % 16) * size + x, (shadowCell / 16) * size + y)[0];
                darkest = std::min<int>(darkest, v);
                if (v < 250) ++shaded;
                if (s.pixel((cell % 16) * size + x, (cell / 16) * size + y)[0] < 250) ++glyphInk;
            }
        }
        EXPECT_GT(darkest, 40) << char(c) << ": a shadow is never solid black";
        EXPECT_LT(darkest, 200) << char(c) << ": but it is visible";
        EXPECT_GT(shaded, glyphInk) << char(c) << ": the blur spreads beyond the glyph";
    }
}

// A character the face lacks would come out blank or as a replacement box; the generator
// stops instead. U+E000 is a private-use code DejaVu leaves empty; U+265E is the knight the
// opening card draws.
TEST(FontSheets, ACharacterTheFaceLacksStopsTheRun) {
    Coverage c(64, 64);
    EXPECT_THROW(drawSymbolInBox(c, Face::Sans, 0xE000, 0, 0, 64, 64), std::runtime_error);
    EXPECT_THROW(drawText(c, Face::Sans, 20, 0, 40, "\x80"), std::runtime_error);
    drawSymbolInBox(c, Face::Sans, 0x265E, 0, 0, 64, 64);
    float ink = 0;
    for (float v : c.a) ink += v;
    EXPECT_GT(ink, 200.0f);
}

}  // namespace
