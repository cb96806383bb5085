#include "render/adaptive_scale.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "models/model.h"
#include "render/texture_quad.h"

AdaptiveScale adaptiveScale;

namespace {
// Linear filtering at the picture's edge must not reach past it: that needs clamping to the edge
// (OpenGL 1.2) and a texture exactly the size of the scaled picture.
bool scalingSupported() {
    static const bool supported = [] {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        int major = 0, minor = 0;
        if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
        const bool clampToEdge = major > 1 || (major == 1 && minor >= 2);
        return clampToEdge && extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr;
    }();
    return supported;
}

// The texture of the scaled picture, made again when its size changes (a step or the window).
// Leaves it bound.
bool prepareScaledTexture(int32_t width, int32_t height) {
    AdaptiveScale& a = adaptiveScale;
    if (a.texture != 0 && glIsTexture(a.texture) && a.textureWidth == width && a.textureHeight == height) {
        glBindTexture(GL_TEXTURE_2D, a.texture);
        return true;
    }
    dropScaledPicture();
    if (!scalingSupported()) return false;
    const uint32_t name = makeFrameTexture(width, height, GL_LINEAR);
    if (name == 0) return false;
    a.texture = name;
    a.textureWidth = width;
    a.textureHeight = height;
    return true;
}
}  // namespace

bool sceneCountsAsMoving(bool moved, uint32_t nowMs) {
    AdaptiveScale& a = adaptiveScale;
    if (moved) {
        a.lastMotionMs = nowMs;
        a.motionSeen = true;
        return true;
    }
    // Unsigned, so the clock's wrap-around is harmless.
    if (a.motionSeen && nowMs - a.lastMotionMs < a.holdMs) return true;
    a.motionSeen = false;
    return false;
}

void noteFrameTime(float frameMs, float budgetMs) {
    AdaptiveScale& a = adaptiveScale;
    if (!a.lastFrameMoved) return;
    a.lastFrameMoved = false;
    noteMovingFrame(a.chooser, frameMs, budgetMs, a.deepestStep);
}

float motionScale() {
    const AdaptiveScale& a = adaptiveScale;
    return motionScales[std::clamp(a.chooser.step, 0, a.deepestStep)];
}

bool drawScaledScene(const int32_t (&viewport)[4], float scale, void (*drawScene)()) {
    const int32_t width = std::max<int32_t>(1, static_cast<int32_t>(std::lround(static_cast<float>(viewport[2]) * scale)));
    const int32_t height = std::max<int32_t>(1, static_cast<int32_t>(std::lround(static_cast<float>(viewport[3]) * scale)));
    glPushAttrib(GL_TEXTURE_BIT);
    const bool prepared = prepareScaledTexture(width, height);
    glPopAttrib();
    if (!prepared) return false;

    // The projection maps the scene onto whatever viewport it is given, so the smaller one
    // holds the same picture with the same aspect. The scene's clear covers the whole buffer
    // (faster on a software renderer than a scissored one), and the picture drawn up covers it
    // all again.
    glViewport(viewport[0], viewport[1], width, height);
    adaptiveScale.drawingScaled = true;
    drawScene();
    adaptiveScale.drawingScaled = false;
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    glPushAttrib(GL_TEXTURE_BIT);
    glBindTexture(GL_TEXTURE_2D, adaptiveScale.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport[0], viewport[1], width, height);
    glPopAttrib();
    // Texel (x, y) covers the pixels from x / scale to (x + 1) / scale, as its scene pixel did.
    drawTextureOverViewport(adaptiveScale.texture, 1.0f, 1.0f, viewport);
    // The panels drawn next test depth, as over a fresh frame.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

void dropScaledPicture() {
    AdaptiveScale& a = adaptiveScale;
    if (a.texture != 0 && glIsTexture(a.texture)) {
        const GLuint name = a.texture;
        glDeleteTextures(1, &name);
    }
    a.texture = 0;
    a.textureWidth = a.textureHeight = 0;
}
