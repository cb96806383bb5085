#include <GL/gl.h>

#include "render/frame_record.h"
#include "render/overlay.h"

void drawFade() {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // Keeps (1 - alpha) of the picture: black at alpha 1.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    drawTintedQuad(0, 0, 0, frameRecord.fadeAlpha);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

void drawTintedQuad(float red, float green, float blue, float alpha) {
    // Lighting is on, so the fragment's alpha is the material's diffuse alpha.
    const GLfloat tint[4] = {red, green, blue, alpha};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, tint);
    // Wide enough to cover the whole view from the frame's eye point at any aspect ratio.
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-300, -200, 0);
    glVertex3f(300, -200, 0);
    glVertex3f(300, 200, 0);
    glVertex3f(-300, 200, 0);
    glEnd();
}
