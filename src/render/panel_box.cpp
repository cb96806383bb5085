/*
 * Draws flat boxes in immediate mode, saving and restoring the GL state it changes.
 */
#include "render/panel_box.h"

#include <GL/gl.h>

namespace {
// Restores nothing itself, so callers push GL_ENABLE_BIT first.
void flatState() {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}
}  // namespace

void outlineBox(const HitBox& b, PanelRgb border) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    flatState();
    glColor3f(border.r, border.g, border.b);
    glLineWidth(1);
    glBegin(GL_LINE_LOOP);
    // Half a pixel inwards puts the line on pixel centres inside the box: left 10, right 20 gives
    // 10.5 to 19.5.
    glVertex2f(b.left + 0.5f, b.bottom + 0.5f);
    glVertex2f(b.right - 0.5f, b.bottom + 0.5f);
    glVertex2f(b.right - 0.5f, b.top - 0.5f);
    glVertex2f(b.left + 0.5f, b.top - 0.5f);
    glEnd();
    glPopAttrib();
}

void fillBox(const HitBox& b, PanelRgb top, PanelRgb bottom, const PanelRgb* border) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    flatState();
    glBegin(GL_QUADS);
    // One colour per edge; smooth shading blends them up the box.
    glColor3f(bottom.r, bottom.g, bottom.b);
    glVertex2f(b.left, b.bottom);
    glVertex2f(b.right, b.bottom);
    glColor3f(top.r, top.g, top.b);
    glVertex2f(b.right, b.top);
    glVertex2f(b.left, b.top);
    glEnd();
    glPopAttrib();
    // Drawn last, so the fill does not cover it.
    if (border) outlineBox(b, *border);
}
