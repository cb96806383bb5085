#include "render/analysis_graph.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/flat_panels.h"
#include "render/text.h"

namespace {
const char* const glyphs[4] = {"", "?!", "?", "??"};

// The position a move of number `number` by White (or Black) leads to.
long positionAfter(long number, bool white, const RulesState& start) {
    const long first = start.sideToMove == sideBlack ? start.moveNumber : start.moveNumber + 1;
    long ply = (number - first) * 2 + (white ? 0 : 1);
    if (start.sideToMove == sideBlack) ply -= 1;
    return ply + 1;
}

// The glyph goes right after the move, from moveFrom on: its padding and any result stay behind.
template <size_t N>
void appendGlyph(char (&cell)[N], size_t moveFrom, long position, const std::vector<int8_t>& mark) {
    if (position < 1 || static_cast<size_t>(position) >= mark.size()) return;
    const int8_t m = mark[static_cast<size_t>(position)];
    if (m <= 0 || m > 3) return;
    const size_t length = std::strlen(cell);
    size_t end = std::min(moveFrom, length);
    while (end < length && cell[end] == ' ') ++end;
    while (end < length && cell[end] != ' ') ++end;
    const size_t glyph = std::strlen(glyphs[m]);
    if (length + glyph + 1 > N) return;
    std::memmove(cell + end + glyph, cell + end, length - end + 1);
    std::memcpy(cell + end, glyphs[m], glyph);
}
}  // namespace

void markMoveList(char white[6][75], char black[6][50], const std::vector<int8_t>& mark, const RulesState& start) {
    for (int row = 0; row < 6; ++row) {
        char* end = nullptr;
        const long number = std::strtol(white[row], &end, 10);
        if (end == white[row] || number <= 0 || *end != '.') continue;
        const size_t whiteMove = static_cast<size_t>(end - white[row]) + 1;  // past "12."
        if (std::strstr(white[row], "...") == nullptr) appendGlyph(white[row], whiteMove, positionAfter(number, true, start), mark);
        if (black[row][0] != '\0' && black[row][0] != ' ') appendGlyph(black[row], 0, positionAfter(number, false, start), mark);
    }
}

namespace {
// The panels' own colours: the card's light face for White, its dark band for Black.
constexpr Rgb whiteArea = rowStripe, blackArea = bandBottom;
constexpr Rgb zeroLine = rgb255(150, 160, 186), shownBar = rgb255(232, 120, 24);
constexpr Rgb markColour[4] = {rgb255(0, 0, 0), rgb255(226, 196, 40), rgb255(236, 128, 32), rgb255(214, 40, 40)};

void colour(const Rgb& c) { glColor3f(c.r, c.g, c.b); }

void rect(float l, float b, float r, float t) {
    glVertex2f(l, b);
    glVertex2f(r, b);
    glVertex2f(r, t);
    glVertex2f(l, t);
}
}  // namespace

void drawEvaluationGraph() {
    const OverlayInputs& v = frameRecord.overlay;
    if (!v.graphShown || v.graphHeight.empty()) return;
    const HitBox box = barToScreen(replayGraphRect(v), v);
    const float w = box.right - box.left, h = box.top - box.bottom;
    const float mid = box.bottom + h / 2;
    const float pixel = std::max(1.0f, v.uiScale);
    const size_t n = v.graphHeight.size();
    auto xAt = [&](size_t i) { return box.left + (n > 1 ? w * static_cast<float>(i) / static_cast<float>(n - 1) : w / 2); };
    auto yAt = [&](size_t i) { return mid + (h / 2 - pixel) * std::clamp(v.graphHeight[i], -1.0f, 1.0f); };

    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The panel's shadow, down and to the right as the cards cast theirs.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0, 0.45f);
    glBegin(GL_QUADS);
    rect(box.left + 4 * pixel, box.bottom - 4 * pixel, box.right + 4 * pixel, box.top - 4 * pixel);
    glEnd();
    glDisable(GL_BLEND);

    // Black's area fills the panel; White's rises from the bottom to the curve.
    fillBox(box, blackArea, blackArea, nullptr);
    colour(whiteArea);
    glBegin(GL_QUAD_STRIP);
    for (size_t i = 0; i < n; ++i) {
        glVertex2f(xAt(i), yAt(i));
        glVertex2f(xAt(i), box.bottom);
    }
    if (n == 1) {
        glVertex2f(box.right, yAt(0));
        glVertex2f(box.right, box.bottom);
    }
    glEnd();

    // The zero line, and the move shown as a bar two pixels wide at any size.
    const size_t shown = static_cast<size_t>(std::clamp<int32_t>(v.replay.plyShown, 0, static_cast<int32_t>(n - 1)));
    glBegin(GL_QUADS);
    colour(zeroLine);
    rect(box.left, mid - pixel / 2, box.right, mid + pixel / 2);
    colour(shownBar);
    rect(xAt(shown) - pixel, box.bottom, xAt(shown) + pixel, box.top);
    glEnd();

    // The marked moves as dots on the curve.
    glPointSize(std::max(3.0f, 5 * pixel));
    glBegin(GL_POINTS);
    for (size_t i = 0; i < n && i < v.graphMark.size(); ++i) {
        const int8_t m = v.graphMark[i];
        if (m <= 0 || m > 3) continue;
        colour(markColour[m]);
        glVertex2f(xAt(i), yAt(i));
    }
    glEnd();

    glPopAttrib();
    outlineBox(box, cardBorder);
}
