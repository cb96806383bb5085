/*
 * Draws a texture as a flat rectangle in viewport pixels, and makes empty textures for frame
 * copies. Drawing saves the attributes and both matrices, sets up a plain pixel space and restores
 * them in reverse order. Making a texture checks its size first and reports failure as 0, leaving
 * no texture name behind.
 */
#include "render/texture_quad.h"

#include <GL/gl.h>

void drawTextureAt(uint32_t texture, float s, float t, const int32_t (&viewport)[4], int32_t left, int32_t bottom,
                   int32_t pixelsWide, int32_t pixelsHigh) {
    const auto width = static_cast<float>(pixelsWide), height = static_cast<float>(pixelsHigh);
    // These groups cover the enables, the texture binding and its environment mode; the matrices
    // are not attributes and are pushed separately.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel, counted from the viewport's own corner, so its origin in viewport[0]
    // and viewport[1] is not needed.
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(static_cast<float>(left), static_cast<float>(bottom), 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(s, 0);
    glVertex2f(width, 0);
    glTexCoord2f(s, t);
    glVertex2f(width, height);
    glTexCoord2f(0, t);
    glVertex2f(0, height);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // The matrix mode is not among the saved attributes, so modelview is left current whatever it
    // was before.
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void drawTextureOverViewport(uint32_t texture, float s, float t, const int32_t (&viewport)[4]) {
    drawTextureAt(texture, s, t, viewport, 0, 0, viewport[2], viewport[3]);
}

uint32_t makeFrameTexture(int32_t width, int32_t height, int32_t filter) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    // With linear filtering GL_CLAMP would blend the border colour into the edge texels.
    const GLint wrap = filter == GL_LINEAR ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Errors left by earlier calls are cleared, or the checks below would blame the upload for
    // them.
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}
