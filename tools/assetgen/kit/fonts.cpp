/*
 * Draws text and single symbols into a coverage map by rasterising FreeType outlines. Each draw
 * opens a face, sets its size, loads one glyph at a time and blends its bitmap, with the fraction
 * of a pixel in the position carried by a shift of the outline. Open faces are shared between
 * calls and hold the current size and the last loaded glyph, so the size is set on every entry and
 * a glyph's measures are read before the next load. A missing font or character throws
 * std::runtime_error.
 */
#include "kit/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const char* faceFile(Face face) {
    switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::Serif: return "DejaVuSerif.ttf";
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

FT_Library library() {
    // If the start throws, the static stays uninitialised and the next call tries again.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType does not start");
        return l;
    }();
    return lib;
}

// Faces stay open for the run; the generator is a short-lived program.
FT_Face openFace(Face face) {
    static FT_Face faces[4] = {};
    // A reference to the slot, so the opened face is kept for later calls. A fifth Face needs a
    // larger array as well as a case in faceFile.
    FT_Face& f = faces[int(face)];
    if (!f) {
        const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                              "/usr/share/fonts/TTF/"};
        for (const char* dir : dirs) {
            const std::string path = std::string(dir) + faceFile(face);
            if (FT_New_Face(library(), path.c_str(), 0, &f) == 0) break;
            f = nullptr;
        }
        if (!f) throw std::runtime_error(std::string("font ") + faceFile(face) + " not found (install fonts-dejavu-core)");
    }
    return f;
}

// Renders the loaded outline shifted by (dx, dy) in 1/64 pixel and adds it to the target
// with its origin at pixel (ox, oy).
void blitGlyph(Coverage& target, FT_Face f, int ox, int oy, long dx, long dy) {
    // FreeType outlines have y up while dy counts down, hence the sign. The shift has to come
    // before rendering, which turns the outline into the bitmap.
    FT_Outline_Translate(&f->glyph->outline, dx, -dy);
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) throw std::runtime_error("FreeType cannot render a glyph");
    const FT_Bitmap& bm = f->glyph->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
            const int x = ox + f->glyph->bitmap_left + int(col);
            // bitmap_top is the height of the first row above the baseline: with oy 20 and a top
            // of 9, row 0 lands on y 11.
            const int y = oy - f->glyph->bitmap_top + int(row);
            if (x < 0 || y < 0 || x >= target.width || y >= target.height) continue;
            const float v = float(bm.buffer[row * unsigned(bm.pitch) + col]) / 255.0f;
            float& dst = target.at(x, y);
            // The larger value wins instead of the sum, so glyphs that overlap cannot push the
            // coverage above 1.
            dst = std::max(dst, v);
        }
    }
}

// A face without the character would draw nothing or a replacement box, so that is an error.
void loadGlyph(FT_Face f, char32_t code, FT_Int32 flags) {
    if (FT_Get_Char_Index(f, code) == 0 || FT_Load_Char(f, code, flags) != 0) {
        throw std::runtime_error(std::string("font ") + f->family_name + " cannot draw character " +
                                 std::to_string(uint32_t(code)));
    }
}

void setSize(FT_Face f, float pixelSize) {
    // At 72 dpi a point is a pixel, and sizes are in 1/64: 13.5 pixels are passed as 864.
    FT_Set_Char_Size(f, 0, FT_F26Dot6(std::lround(pixelSize * 64.0f)), 72, 72);
}

// Width of the text's advance, in pixels.
float textAdvance(Face face, float pixelSize, const std::string& text) {
    FT_Face f = openFace(face);
    setSize(f, pixelSize);
    float pen = 0;
    // Each byte is taken as one code point, so the text is read as Latin-1 and not as UTF-8.
    for (unsigned char ch : text) {
        loadGlyph(f, ch, FT_LOAD_NO_BITMAP);
        pen += float(f->glyph->advance.x) / 64.0f;
    }
    return pen;
}

}  // namespace

float drawText(Coverage& target, Face face, float pixelSize, float x, float baseline, const std::string& text) {
    FT_Face f = openFace(face);
    setSize(f, pixelSize);
    float pen = x;
    for (unsigned char ch : text) {
        loadGlyph(f, ch, FT_LOAD_NO_BITMAP);
        const int ix = int(std::floor(pen)), iy = int(std::floor(baseline));
        // floor keeps the fraction from going negative left of the target too: a pen at -0.25
        // gives pixel -1 and a shift of 48/64.
        const long fx = std::lround((pen - float(ix)) * 64.0f), fy = std::lround((baseline - float(iy)) * 64.0f);
        // The same unkerned advance that textAdvance sums, so centred text ends where it was
        // measured to.
        const float advance = float(f->glyph->advance.x) / 64.0f;
        blitGlyph(target, f, ix, iy, fx, fy);
        pen += advance;
    }
    return pen;
}

void drawTextCentred(Coverage& target, Face face, float pixelSize, float centreX, float baseline, const std::string& text) {
    drawText(target, face, pixelSize, centreX - textAdvance(face, pixelSize, text) * 0.5f, baseline, text);
}

void drawSymbolInBox(Coverage& target, Face face, char32_t code, float x0, float y0, float x1, float y1) {
    FT_Face f = openFace(face);
    // Measure at a reference size, then scale so that the ink fills the box.
    const float reference = 100.0f;
    setSize(f, reference);
    // Without hinting the outline scales evenly, so the ink measured here predicts the ink at the
    // final size.
    loadGlyph(f, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
    FT_BBox box;
    FT_Outline_Get_CBox(&f->glyph->outline, &box);
    const float inkW = float(box.xMax - box.xMin) / 64.0f, inkH = float(box.yMax - box.yMin) / 64.0f;
    if (inkW <= 0 || inkH <= 0) throw std::runtime_error("symbol " + std::to_string(uint32_t(code)) + " has no ink");
    // The tighter direction decides: ink of 80 by 100 in a box of 32 by 32 gives min(0.4, 0.32), a
    // size of 32.
    const float k = std::min((x1 - x0) / inkW, (y1 - y0) / inkH);
    setSize(f, reference * k);
    loadGlyph(f, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
    FT_Outline_Get_CBox(&f->glyph->outline, &box);
    // Centre of the ink relative to the glyph origin, y up.
    const float inkCx = float(box.xMin + box.xMax) / 128.0f, inkCy = float(box.yMin + box.yMax) / 128.0f;
    // inkCy is measured upwards and the target's y runs down, so it is added: ink centred 12 above
    // the origin in a box centred on 16 puts the baseline at 28.
    const float originX = (x0 + x1) * 0.5f - inkCx, originY = (y0 + y1) * 0.5f + inkCy;
    const int ix = int(std::floor(originX)), iy = int(std::floor(originY));
    blitGlyph(target, f, ix, iy, std::lround((originX - float(ix)) * 64.0f), std::lround((originY - float(iy)) * 64.0f));
}
