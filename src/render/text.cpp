/*
 * Draws text as glyph display lists over the current viewport, and measures and cuts text to a
 * width. The print functions turn a position into a TextPlace, and both passes end in
 * callGlyphLists, which sets up the projection and puts it back. The mask pass has to run before
 * the colour pass, because the colour pass relies on the blend function and material it leaves.
 */
#include "render/text.h"

#include <GL/gl.h>

#include <string>

#include "render/fonts.h"

namespace {

// Calls the glyph lists of the printable codes 32-159 only: other codes would address
// list names outside the font's 256, which may belong to anything.
// The placement is in an orthographic space of the given size over the viewport, y up.
void callGlyphLists(const TextPlace& at, const char* text, int32_t font, int32_t glyphSet) {
    // Both matrix stacks are saved here and restored at the end, so the caller's camera survives;
    // the matrix mode is left at GL_MODELVIEW.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, at.spaceWidth, 0.0, at.spaceHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(at.x, at.y, 0.0);
    const float scaleX = at.scaleX, scaleY = at.scaleY;
    glScalef(scaleX, scaleY, 0.0f);
    // A list base of 0 means the font has no lists; the drawing is skipped, but the matrices are
    // still popped below.
    if (fontListBase[font] != 0 && text) {
        std::string codes;
        for (const char* p = text; *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c >= 32 && c < 160) codes.push_back(static_cast<char>(c));
        }
        // Each glyph set has 128 lists, and taking off 32 puts the space on the first. Code 65 in
        // set 1 calls base + 128 - 32 + 65 = base + 161.
        glListBase(fontListBase[font] + 128 * static_cast<GLuint>(glyphSet) - 32);
        glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_BYTE, codes.data());
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

int32_t clampSet(int32_t glyphSet) { return glyphSet > 1 ? 1 : (glyphSet < 0 ? 0 : glyphSet); }

// Guards the indexing of fontListBase and fontTexture; both passes return on a bad font before
// they touch any GL state.
bool validFont(int32_t font) { return font >= 0 && font <= 2; }

// Flips y from counting down to counting up: y = 100 on the virtual screen becomes 380 in the
// 480-high space.
TextPlace virtualPlace(int32_t x, int32_t y, float scaleX, float scaleY) {
    return {640, 480, static_cast<double>(x), static_cast<double>(480 - y), scaleX, scaleY};
}

void maskPass(const TextPlace& at, const char* text, int32_t font, int32_t glyphSet) {
    if (!validFont(font)) return;
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, white);
    glyphSet = clampSet(glyphSet);
    glEnable(GL_BLEND);
    // The result is source times frame, so white texels leave the frame as it is and black ones
    // blacken it, ready for the colour to be added.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glBindTexture(GL_TEXTURE_2D, fontTexture[font]);
    glDisable(GL_DEPTH_TEST);
    callGlyphLists(at, text, font, glyphSet);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void colourPass(const TextPlace& at, const char* text, int32_t font, int32_t glyphSet) {
    if (!validFont(font)) return;
    glyphSet = clampSet(glyphSet);
    // Adds with the (GL_SRC_ALPHA, GL_ONE) function and white material the mask pass left.
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, fontTexture[font]);
    glDisable(GL_DEPTH_TEST);
    callGlyphLists(at, text, font, glyphSet);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

}  // namespace

void printMaskPass(int32_t x, int32_t y, const char* text, int32_t font, int32_t glyphSet, float scaleX, float scaleY) {
    maskPass(virtualPlace(x, y, scaleX, scaleY), text, font, glyphSet);
}

void printColourPass(int32_t x, int32_t y, const char* text, int32_t font, int32_t glyphSet, float scaleX,
                     float scaleY) {
    colourPass(virtualPlace(x, y, scaleX, scaleY), text, font, glyphSet);
}

void printTextAt(const TextPlace& at, double shadowDx, double shadowDy, const char* text, int32_t colourFont) {
    // The shadow goes first so that the text covers it. It gets its colour pass from font 1 even
    // when colourFont is 0.
    if (shadowDx != 0 || shadowDy != 0) {
        TextPlace shadow = at;
        shadow.x += shadowDx;
        shadow.y += shadowDy;
        maskPass(shadow, text, 0, 1);
        colourPass(shadow, text, 1, 1);
    }
    maskPass(at, text, 0, 0);
    if (colourFont != 0) colourPass(at, text, colourFont, 0);
}

void printText(int32_t x, int32_t y, int16_t shadowDx, int16_t shadowDy, const char* text, int32_t colourFont,
               float scaleX, float scaleY) {
    // The vertical shadow offset counts down like y, so it is negated for the y-up space: 2
    // becomes -2 and the shadow falls below the text.
    printTextAt(virtualPlace(x, y, scaleX, scaleY), shadowDx, -shadowDy, text, colourFont);
}

// Counts the same codes that callGlyphLists draws, so a skipped character adds no width; a null
// text measures 0.
double textWidth(const char* text, float scaleX) {
    double width = 0;
    for (const char* p = text; p && *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 32 && c < 160) width += glyphAdvance(c - 32);
    }
    return width * scaleX;
}

std::string fittedText(const std::string& text, double width, float scaleX) {
    if (textWidth(text.c_str(), scaleX) <= width) return text;
    std::string cut = text;
    while (!cut.empty() && textWidth((cut + "...").c_str(), scaleX) > width) cut.pop_back();
    // When even the dots alone are too wide, the loop ends with nothing left and "..." is returned
    // all the same.
    return cut + "...";
}
