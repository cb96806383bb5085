#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gl/model_test_bmp.h"
#include "pack_writer.h"
#include "render/fonts.h"
#include "render/text.h"
#include "support/gl_context.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// Cell i of a 256 x 256 sheet: column i % 16, row i / 16 from the top, 16 x 16 pixels.
void inkCell(TestPicture& sheet, int cell, int firstColumn, int columns, uint32_t colour) {
    sheet.fillRect((cell % 16) * 16 + firstColumn, (cell / 16) * 16, columns, 16, colour);
}

// Sheet 0: 'A' (cell 33) inked in columns 0-7, 'O' (cell 47) inked whole, '"' (cell 2) only in
// column 0, '#' (cell 3) one pixel in column 3; the lower-half 'A' (cell 161) like the upper.
TestPicture maskSheet() {
    TestPicture s(256, 256, kWhite);
    inkCell(s, 33, 0, 8, kBlack);
    inkCell(s, 47, 0, 16, kBlack);
    inkCell(s, 2, 0, 1, kBlack);
    s.at(3 * 16 % 256 + 3, 15) = kBlack;
    inkCell(s, 161, 0, 8, kBlack);
    return s;
}

// Colour sheets: black, with 'A' in one colour in the upper half and another in the lower.
TestPicture colourSheet(uint32_t upper, uint32_t lower) {
    TestPicture s(256, 256, kBlack);
    inkCell(s, 33, 0, 8, upper);
    inkCell(s, 161, 0, 8, lower);
    return s;
}

class FontText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << "no OpenGL context (is DISPLAY set?)";
        resetFontGlobals();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_LIGHTING);  // the white emissive material must win over the lights
        glEnable(GL_DEPTH_TEST);
    }
    void TearDown() override {
        deleteFonts();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    static void resetFontGlobals() {
        for (int f = 0; f < 3; ++f) fontTexture[f] = fontListBase[f] = 0;
        std::memset(glyphWidth, 0, sizeof glyphWidth);
        glyphCellWidth = 0;
    }
    static void loadSheets() {
        const std::vector<uint8_t> sheets[3] = {maskSheet().bmp(), colourSheet(0xFF0000, 0x0000FF).bmp(),
                                                colourSheet(0x00FF00, 0xFFFF00).bmp()};
        for (int i = 0; i < 3; ++i) loadFontSheet(sheets[i].data(), sheets[i].size(), i);
        buildFonts();
    }
    // Runs of dark pixels (red below 128) along one row of the window.
    std::vector<std::pair<int, int>> darkRuns(int y) const {
        std::vector<uint8_t> px = gl.readPixels();
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < gl.width(); ++x) {
            const bool dark = px[(static_cast<size_t>(y) * gl.width() + x) * 3] < 128;
            if (!dark) continue;
            if (!runs.empty() && runs.back().second == x - 1) {
                runs.back().second = x;
            } else {
                runs.push_back({x, x});
            }
        }
        return runs;
    }

    TestGlContext gl{640, 480};
};

TEST_F(FontText, SheetZeroIsMeasuredIntoWidthsAndAdvances) {
    loadSheets();
    EXPECT_EQ(glyphCellWidth, 16);
    struct Case {
        int cell, width, advance;
    };
    const Case cases[] = {
        {33, 7, 15},   // ink up to column 7: trunc(7 / 16 * 35)
        {0, 8, 17},    // empty (the space): half a cell
        {47, 15, 32},  // ink up to the last column
        {2, 8, 17},    // ink only in column 0 counts as none
        {3, 3, 6},
        {161, 7, 15},  // the lower half shares the upper half's measure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(glyphWidth[c.cell % 128], c.width);
        EXPECT_EQ(glyphAdvance(c.cell), c.advance);
    }
    for (int f = 0; f < 3; ++f) {
        EXPECT_NE(fontTexture[f], 0u);
        EXPECT_NE(fontListBase[f], 0u);
        EXPECT_TRUE(glIsList(fontListBase[f] + 255));
    }
}

TEST_F(FontText, GlyphsSitAboveThePenAndAdvanceByTheirWidth) {
    loadSheets();
    struct Case {
        const char* text;
        float scaleX;
        std::vector<std::pair<int, int>> runs;
    };
    const std::vector<Case> cases = {
        {"A", 1, {{16, 31}}},
        {"AA", 1, {{16, 46}}},         // second 'A' 15 units on
        {" A", 1, {{33, 48}}},         // the space advances 17 and draws nothing
        {"OA", 1, {{16, 63}}},         // a full-width glyph advances 32
        {"\"A", 1, {{16, 16}, {33, 48}}},
        {"AA", 2, {{16, 77}}},         // quads and advances both scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        glClear(GL_COLOR_BUFFER_BIT);
        printText(16, 40, 0, 0, c.text, 0, c.scaleX, 1.0f);
        const auto runs = darkRuns(456);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_NEAR(runs[i].first, c.runs[i].first, 1);
            EXPECT_NEAR(runs[i].second, c.runs[i].second, 1);
        }
    }
    // Vertically the quad spans 440 to 472 of the 480-high projection: 8 to 40 below the top.
    glClear(GL_COLOR_BUFFER_BIT);
    printText(16, 40, 0, 0, "O", 0, 1.0f, 1.0f);
    EXPECT_EQ(gl.pixel(30, 438), kWhite);
    EXPECT_EQ(gl.pixel(30, 442), kBlack);
    EXPECT_EQ(gl.pixel(30, 469), kBlack);
    EXPECT_EQ(gl.pixel(30, 474), kWhite);
}

TEST_F(FontText, ShadowedTextDrawsFourPassesFromBothSheetHalves) {
    loadSheets();
    printText(100, 200, 40, 40, "A", 2, 1.0f, 1.0f);
    // Shadow at (140, 240): lower-half glyphs of sheets 0 and 1, so blue.
    EXPECT_EQ(gl.pixel(148, 256), 0x0000FF);
    // Text at (100, 200): upper halves, colour from sheet 2, so green.
    EXPECT_EQ(gl.pixel(108, 296), 0x00FF00);
    // Outside the inked columns the colour passes add black: the frame stays white.
    EXPECT_EQ(gl.pixel(124, 296), kWhite);
    EXPECT_EQ(gl.pixel(164, 256), kWhite);

    // Without shadow and colour only the mask pass runs: a dark cut-out.
    glClear(GL_COLOR_BUFFER_BIT);
    printText(100, 200, 0, 0, "A", 0, 1.0f, 1.0f);
    EXPECT_EQ(gl.pixel(108, 296), kBlack);
    EXPECT_EQ(gl.pixel(148, 256), kWhite);
}

TEST_F(FontText, GlyphSetAboveOneIsSetOne) {
    loadSheets();
    printMaskPass(100, 200, "A", 0, 3, 1.0f, 1.0f);
    printColourPass(100, 200, "A", 1, 3, 1.0f, 1.0f);
    EXPECT_EQ(gl.pixel(108, 296), 0x0000FF);  // the lower-half colour of sheet 1
}

TEST_F(FontText, PrintingLeavesTheDocumentedState) {
    loadSheets();
    glBlendFunc(GL_ZERO, GL_ZERO);
    glMatrixMode(GL_PROJECTION);
    printText(10, 100, 1, 1, "AO", 2, 1.0f, 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint value = 0;
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE);
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
    EXPECT_EQ(static_cast<uint32_t>(value), fontTexture[2]);
    GLfloat diffuse[4] = {}, emission[4] = {};
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glGetMaterialfv(GL_BACK, GL_EMISSION, emission);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(diffuse[i], 1.0f);
        EXPECT_EQ(emission[i], 1.0f);
    }
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

TEST_F(FontText, CodesOutsideTheFontListsDrawNothing) {
    loadSheets();
    ASSERT_GT(fontListBase[1], 1u);
    // Whatever lies just outside font 1's lists would paint the whole screen red.
    for (GLuint name : {fontListBase[1] - 1, fontListBase[1] + 256}) {
        glNewList(name, GL_COMPILE);
        glDisable(GL_TEXTURE_2D);
        glBegin(GL_QUADS);
        glVertex2i(-1000, -1000);
        glVertex2i(2000, -1000);
        glVertex2i(2000, 2000);
        glVertex2i(-1000, 2000);
        glEnd();
        glEnable(GL_TEXTURE_2D);
        glEndList();
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    printMaskPass(0, 0, "", 0, 0, 1.0f, 1.0f);  // the white material and adding blend function
    printColourPass(100, 200, "\x1F", 1, 0, 1.0f, 1.0f);    // code 31, set 0: list base - 1
    printColourPass(100, 200, "\xA0", 1, 1, 1.0f, 1.0f);    // code 160, set 1: list base + 256
    printColourPass(300, 200, "\x01\xFF" "A", 1, 0, 1.0f, 1.0f);  // the 'A' still draws
    EXPECT_EQ(gl.pixel(50, 50), kBlack);
    EXPECT_EQ(gl.pixel(308, 296), 0xFF0000);
}

TEST_F(FontText, FontsLoadFromThePackAndMissingSheetsAreSkipped) {
    std::vector<uint8_t> notBmp = maskSheet().bmp();
    notBmp[0] = 'X';
    std::vector<uint8_t> pack;
    std::string error;
    ASSERT_TRUE(buildPack({{"FONT1.BMP", notBmp}, {"Font2.bmp", colourSheet(0x00FF00, 0xFFFF00).bmp()}}, pack, error))
        << error;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(pack.data(), 1, pack.size(), file);
    std::fflush(file);
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(readPackDirectory(directory, file, count));

    EXPECT_TRUE(loadFonts(file, directory, count));
    EXPECT_EQ(fontTexture[0], 0u);  // missing
    EXPECT_EQ(fontTexture[1], 0u);  // not a BMP
    EXPECT_NE(fontTexture[2], 0u);
    buildFonts();
    // Without sheet 0 every advance is 0: both glyphs land on the same spot.
    EXPECT_EQ(glyphCellWidth, 0);
    EXPECT_EQ(glyphAdvance(33), 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    printMaskPass(100, 200, "AA", 0, 0, 1.0f, 1.0f);
    printColourPass(100, 200, "AA", 2, 0, 1.0f, 1.0f);
    EXPECT_EQ(gl.pixel(108, 296), 0x00FF00);
    EXPECT_EQ(gl.pixel(120, 296), kBlack);
    std::free(directory);  // the pack reader allocates with realloc
    std::fclose(file);
}

}  // namespace
