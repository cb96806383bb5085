/*
 * Draws untextured boxes in immediate mode and puts labels on them through the overlay's bar text.
 * A card button is a filled box with its outline, then its label, so later parts cover earlier
 * ones. Box functions restore the GL state they change; card positions depend on the frame
 * record's current panel origin and scale.
 */
#include "render/flat_panels.h"

#include <GL/gl.h>

#include "render/frame_record.h"
#include "render/overlay_parts.h"
#include "render/text.h"

namespace {
// Changes enables without saving them, so the caller must have pushed GL_ENABLE_BIT first.
void flatState() {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}
}  // namespace

void outlineBox(const HitBox& b, Rgb border) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    flatState();
    glColor3f(border.r, border.g, border.b);
    glLineWidth(1);
    glBegin(GL_LINE_LOOP);
    // Half a pixel inward puts the line on pixel centres inside the box, so it doesn't spill over
    // the edge.
    glVertex2f(b.left + 0.5f, b.bottom + 0.5f);
    glVertex2f(b.right - 0.5f, b.bottom + 0.5f);
    glVertex2f(b.right - 0.5f, b.top - 0.5f);
    glVertex2f(b.left + 0.5f, b.top - 0.5f);
    glEnd();
    glPopAttrib();
}

void fillBox(const HitBox& b, Rgb top, Rgb bottom, const Rgb* border) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    flatState();
    glBegin(GL_QUADS);
    glColor3f(bottom.r, bottom.g, bottom.b);
    glVertex2f(b.left, b.bottom);
    glVertex2f(b.right, b.bottom);
    glColor3f(top.r, top.g, top.b);
    glVertex2f(b.right, b.top);
    glVertex2f(b.left, b.top);
    glEnd();
    glPopAttrib();
    if (border) outlineBox(b, *border);
}

// Card units to the bar units printBarText takes.
void printCardText(float x, float y, const char* text, int32_t colourFont, float size, bool shadow) {
    const OverlayInputs& v = frameRecord.overlay;
    // With the panel at 300, the bar at 100 and a scale of 2, card x 10 becomes bar x 110.
    const float barX = (v.setupPanelX - v.menuBarLeft) / v.uiScale + x;
    const float barY = (v.setupPanelY - v.menuBarTop) / v.uiScale + y;
    printBarText(barX, barY, text, colourFont, size, size, shadow, true);
}

void drawCardButton(const LayoutRect& rect, const char* label, bool lit, bool green) {
    const Rgb top = green ? (lit ? playLitTop : playTop) : (lit ? buttonLitTop : buttonTop);
    const Rgb bottom = green ? (lit ? playLitBottom : playBottom) : (lit ? buttonLitBottom : buttonBottom);
    fillBox(cardToScreen(rect, frameRecord.overlay), top, bottom, &cardBorder);
    const float width = static_cast<float>(textWidth(label, rowTextSize));
    const float height = rect.top - rect.bottom;
    // The label's height counts as 15 units: a button 25 high leaves 5 below it.
    printCardText((rect.left + rect.right - width) / 2, rect.bottom + (height - 15) / 2, label, green ? 1 : 0,
                  rowTextSize, green);
}
