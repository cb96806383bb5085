#include "render/frame_cache.h"

#include <GL/gl.h>

#include <cstring>

#include "render/texture_quad.h"

FrameCache frameCache;

namespace {
int32_t textureSideFor(int32_t pixels, bool anySize) {
    if (anySize) return pixels;
    int32_t side = 1;
    while (side < pixels) side *= 2;
    return side;
}

bool nonPowerOfTwoTextures() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr;
}

void deleteTexture(KeptPicture& picture) {
    if (picture.texture != 0 && glIsTexture(picture.texture)) {
        const GLuint name = picture.texture;
        glDeleteTextures(1, &name);
    }
    picture = KeptPicture{};
}

// The scene's picture and the scene-and-panels one, which only a still scene can put back.
void dropStillPictures(FrameCache& c) {
    deleteTexture(c.scene);
    deleteTexture(c.sceneAndPanels);
}

// A texture of at least the viewport's size, made again when the viewport outgrows it or the
// context that made it has gone. Leaves it bound.
bool prepareTexture(KeptPicture& picture, int32_t width, int32_t height) {
    if (picture.texture != 0 && glIsTexture(picture.texture) && width <= picture.textureWidth &&
        height <= picture.textureHeight) {
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        return true;
    }
    deleteTexture(picture);
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const bool anySize = nonPowerOfTwoTextures();
    const int32_t textureWidth = textureSideFor(width, anySize), textureHeight = textureSideFor(height, anySize);
    if (width <= 0 || height <= 0 || textureWidth > maxSide || textureHeight > maxSide) return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    while (glGetError() != GL_NO_ERROR) {
    }
    // Laid out as the frame buffer usually is, the copy into it needs no conversion and the
    // put-back samples it fastest (software renderer); a library without that layout takes RGB.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth, textureHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, textureWidth, textureHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return false;
    }
    picture.texture = name;
    picture.textureWidth = textureWidth;
    picture.textureHeight = textureHeight;
    return true;
}

// Copies the viewport of the frame drawn so far into the picture.
void keepPicture(KeptPicture& picture, const int32_t (&viewport)[4]) {
    picture.valid = false;
    glPushAttrib(GL_TEXTURE_BIT);
    if (prepareTexture(picture, viewport[2], viewport[3])) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport[0], viewport[1], viewport[2], viewport[3]);
        picture.valid = glGetError() == GL_NO_ERROR;
    }
    glPopAttrib();
}

// Draws the picture over the whole viewport, texel (x, y) on pixel (x, y): every pixel
// centre samples its own texel, so the frame is the one that was copied.
bool putBack(const KeptPicture& picture, const int32_t (&viewport)[4]) {
    if (!picture.valid || picture.texture == 0 || !glIsTexture(picture.texture)) return false;
    const float s = static_cast<float>(viewport[2]) / static_cast<float>(picture.textureWidth);
    const float t = static_cast<float>(viewport[3]) / static_cast<float>(picture.textureHeight);
    drawTextureOverViewport(picture.texture, s, t, viewport);
    return true;
}
}  // namespace

bool frameRepeatsShown(const FrameRecord& frame) {
    const SceneInputs& scene = frame.scene;
    const OverlayInputs& overlay = frame.overlay;
    // Only once the picture is also kept: a frame that moves the pointer next can then put it
    // back rather than draw it.
    const FrameCache& c = frameCache;
    return c.repeatsSkipped && c.shown && frame.fadeAlpha == 0.0f && c.lastFadeAlpha == 0.0f && scene.scene.pieceMoving == 0 &&
           c.lastSceneInputs == scene && c.lastOverlayInputs == overlay && c.lastPointerInputs == frame.pointer &&
           c.sceneAndPanels.valid && c.panelsSceneInputs == scene && c.overlayInputs == overlay;
}

void forgetShownFrame() { frameCache.shown = false; }

bool putBackSceneAndPanels(const SceneInputs& scene, const OverlayInputs& overlay) {
    const FrameCache& c = frameCache;
    if (!(c.panelsSceneInputs == scene) || !(c.overlayInputs == overlay)) return false;
    return putBack(c.sceneAndPanels, scene.viewport);
}

bool putBackScene(const SceneInputs& scene) {
    const FrameCache& c = frameCache;
    if (!(c.sceneInputs == scene)) return false;
    return putBack(c.scene, scene.viewport);
}

namespace {
// The inputs of a glide's frame without the piece's place.
SceneInputs withoutGlidePlace(SceneInputs scene) {
    scene.scene.pieceX = scene.scene.pieceY = scene.scene.pieceZ = 0;
    return scene;
}
}  // namespace

bool putBackGlideBase(const SceneInputs& scene, const OverlayInputs& overlay) {
    const FrameCache& c = frameCache;
    if (!(c.glideSceneInputs == withoutGlidePlace(scene)) || !(c.glideOverlayInputs == overlay)) return false;
    return putBack(c.glideBase, scene.viewport);
}

void keepGlideBase(const SceneInputs& scene, const OverlayInputs& overlay) {
    FrameCache& c = frameCache;
    ++c.freshScenes;
    // Neither still picture can be put back while the piece moves: the glide holds only its own.
    dropStillPictures(c);
    keepPicture(c.glideBase, scene.viewport);
    c.glideSceneInputs = withoutGlidePlace(scene);
    c.glideOverlayInputs = overlay;
}

void keepSceneIfStill(const SceneInputs& scene) {
    FrameCache& c = frameCache;
    ++c.freshScenes;
    c.scene.valid = false;
    c.sceneAndPanels.valid = false;
    if (scene.scene.pieceMoving != 0 || !(c.lastSceneInputs == scene)) {
        // The scene moves: neither picture can be put back before it stands still again, and
        // their memory is better left to the driver's work on the moving frames.
        c.stillScenes = 0;
        dropStillPictures(c);
        return;
    }
    // The glide is over: its picture no longer pays for its memory.
    deleteTexture(c.glideBase);
    if (++c.stillScenes < 2) return;
    keepPicture(c.scene, scene.viewport);
    c.sceneInputs = scene;
}

void keepNoScene() {
    FrameCache& c = frameCache;
    ++c.freshScenes;
    c.stillScenes = 0;
    dropStillPictures(c);
}

void keepPanelsIfStill(const SceneInputs& scene, const OverlayInputs& overlay) {
    FrameCache& c = frameCache;
    ++c.freshPanels;
    c.sceneAndPanels.valid = false;
    if (scene.scene.pieceMoving != 0 || c.stillScenes < 2 || !(c.lastSceneInputs == scene) ||
        !(c.lastOverlayInputs == overlay))
        return;
    keepPicture(c.sceneAndPanels, scene.viewport);
    c.panelsSceneInputs = scene;
    c.overlayInputs = overlay;
}

void rememberFrameInputs(const FrameRecord& frame) {
    FrameCache& c = frameCache;
    c.lastSceneInputs = frame.scene;
    c.lastOverlayInputs = frame.overlay;
    c.lastPointerInputs = frame.pointer;
    c.lastFadeAlpha = frame.fadeAlpha;
    c.shown = true;
}

void dropFrameCache() {
    FrameCache& c = frameCache;
    dropStillPictures(c);
    deleteTexture(c.glideBase);
    const uint32_t freshScenes = c.freshScenes, freshPanels = c.freshPanels, glideBoxesDrawn = c.glideBoxesDrawn;
    const bool glideBoxes = c.glideBoxes;
    c = FrameCache{};
    c.freshScenes = freshScenes;
    c.freshPanels = freshPanels;
    c.glideBoxesDrawn = glideBoxesDrawn;
    c.glideBoxes = glideBoxes;
}
