#include "render/fonts.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <vector>

#include "assets/bmp_texture.h"

uint32_t fontTexture[3] = {0, 0, 0};
uint32_t fontListBase[3] = {0, 0, 0};
int8_t glyphWidth[128] = {};
int16_t glyphCellWidth = 0;

namespace {

// Measures the 128 cells of the upper half of sheet 0 on the decoded rows (bottom-up, so
// picture cell row R is stored cell row 15 - R).
void measureGlyphs(const BmpLayout& layout, const std::vector<uint8_t>& rgb) {
    const int cellWidth = layout.width / 16;
    const int cellHeight = layout.height / 16;
    glyphCellWidth = static_cast<int16_t>(cellWidth);
    for (int g = 0; g < 128; ++g) {
        const int column = g % 16;
        const int storedRow = 15 - g / 16;
        int widest = 0;
        for (int y = 0; y < cellHeight; ++y) {
            const uint8_t* row = rgb.data() + static_cast<size_t>(storedRow * cellHeight + y) * layout.stride;
            for (int x = 0; x < cellWidth; ++x) {
                if (row[static_cast<size_t>(column * cellWidth + x) * 3] != 255 && x > widest) widest = x;
            }
        }
        if (widest == 0) widest = cellWidth / 2;
        glyphWidth[g] = static_cast<int8_t>(widest > 127 ? 127 : widest);
    }
}

}  // namespace

namespace {
bool decodeSheetPixels(const uint8_t* bytes, size_t size, int32_t fontIndex, BmpLayout& layout,
                       std::vector<uint8_t>& rgb, char (&what)[32]) {
    rgb.clear();
    if (fontIndex < 0 || fontIndex > 2) return false;
    std::snprintf(what, sizeof what, "Font%d.bmp", static_cast<int>(fontIndex));
    return decodeBmpPixelsReporting(bytes, size, what, layout, rgb);
}
}  // namespace

bool decodeFontSheet(const uint8_t* bytes, size_t size, int32_t fontIndex, BmpLayout& layout,
                     std::vector<uint8_t>& rgb) {
    char what[32];
    if (!decodeSheetPixels(bytes, size, fontIndex, layout, rgb, what)) return false;
    if (fontIndex == 0) measureGlyphs(layout, rgb);
    return true;
}

void loadFontSheet(const uint8_t* bytes, size_t size, int32_t fontIndex) {
    BmpLayout layout;
    std::vector<uint8_t> rgb;
    char what[32];
    // A sheet refused for the asset budget is a missing sheet: nothing measured either.
    if (!decodeSheetPixels(bytes, size, fontIndex, layout, rgb, what) || !takeTextureMemory(layout, what)) return;
    if (fontIndex == 0) measureGlyphs(layout, rgb);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    fontTexture[fontIndex] = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Small text on small screens shrinks the sheet by half and more: without the smaller
    // levels, thin strokes such as hyphens fall between the sampled texels and vanish. The
    // nearest level keeps text shrunk by less than 1.41 exactly as the full sheet draws it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Decoded rows are padded to 4 bytes, the default unpack alignment; the grey rows are not.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // A grey sheet is kept as luminance (see greyChannel); its smaller levels, made channel by
    // channel, are the same greys.
    const std::vector<uint8_t> grey = greyChannel(layout, rgb.data());
    if (!grey.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_LUMINANCE8, layout.width, layout.height, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                          grey.data());
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, layout.width, layout.height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

bool loadFonts(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    for (int i = 0; i < 3; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Font%d.bmp", i);
        std::vector<uint8_t> bytes;
        if (readBitmapEntry(name, packFile, directory, entryCount, bytes)) loadFontSheet(bytes.data(), bytes.size(), i);
    }
    return true;
}

int16_t glyphAdvance(int32_t cell) {
    if (glyphCellWidth == 0) return 0;
    const int index = ((cell % 128) + 128) % 128;
    return static_cast<int16_t>(static_cast<double>(glyphWidth[index]) / glyphCellWidth * 35.0);
}

void buildFonts() {
    for (int f = 0; f < 3; ++f) {
        fontListBase[f] = glGenLists(256);
        if (fontListBase[f] == 0) continue;
        glBindTexture(GL_TEXTURE_2D, fontTexture[f]);
        for (int i = 0; i < 256; ++i) {
            const float cx = static_cast<float>(i % 16) * 0.0625f;
            const float cy = static_cast<float>(i / 16) * 0.0625f;
            glNewList(fontListBase[f] + static_cast<GLuint>(i), GL_COMPILE);
            glBegin(GL_QUADS);
            glTexCoord2f(cx, 1.0f - cy - 0.0625f);
            glVertex2i(0, 0);
            glTexCoord2f(cx + 0.0625f, 1.0f - cy - 0.0625f);
            glVertex2i(32, 0);
            glTexCoord2f(cx + 0.0625f, 1.0f - cy);
            glVertex2i(32, 32);
            glTexCoord2f(cx, 1.0f - cy);
            glVertex2i(0, 32);
            glEnd();
            glTranslated(glyphAdvance(i), 0.0, 0.0);
            glEndList();
        }
    }
}

void deleteFonts() {
    for (int f = 0; f < 3; ++f) {
        if (fontListBase[f] != 0) glDeleteLists(fontListBase[f], 256);
        fontListBase[f] = 0;
    }
}
