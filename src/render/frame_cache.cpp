#include "render/frame_cache.h"

#include <GL/gl.h>

#include <algorithm>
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

void dropPanels(KeptPanels& panels) {
    for (KeptPatch& patch : panels.patches) deleteTexture(patch.picture);
    panels = KeptPanels{};
}

// The scene's picture and the scene-and-panels one, which only a still scene can put back.
void dropStillPictures(FrameCache& c) {
    deleteTexture(c.scene);
    dropPanels(c.sceneAndPanels);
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
    const bool anySize = nonPowerOfTwoTextures();
    const int32_t textureWidth = textureSideFor(width, anySize), textureHeight = textureSideFor(height, anySize);
    const uint32_t name = makeFrameTexture(textureWidth, textureHeight, GL_NEAREST);
    if (name == 0) return false;
    picture.texture = name;
    picture.textureWidth = textureWidth;
    picture.textureHeight = textureHeight;
    return true;
}

// Copies a rectangle of the frame drawn so far (in window pixels) into the picture.
void keepRectangle(KeptPicture& picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    picture.valid = false;
    glPushAttrib(GL_TEXTURE_BIT);
    if (prepareTexture(picture, width, height)) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
        picture.valid = glGetError() == GL_NO_ERROR;
    }
    glPopAttrib();
}

// Copies the viewport of the frame drawn so far into the picture.
void keepPicture(KeptPicture& picture, const int32_t (&viewport)[4]) {
    keepRectangle(picture, viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Draws the picture over a rectangle of the viewport (from its bottom left), texel (x, y) on
// pixel (left + x, bottom + y): every pixel centre samples its own texel, so the frame is the
// one that was copied.
bool putBackAt(const KeptPicture& picture, const int32_t (&viewport)[4], int32_t left, int32_t bottom,
               int32_t pictureWidth, int32_t pictureHeight) {
    if (!picture.valid || picture.texture == 0 || !glIsTexture(picture.texture)) return false;
    const float s = static_cast<float>(pictureWidth) / static_cast<float>(picture.textureWidth);
    const float t = static_cast<float>(pictureHeight) / static_cast<float>(picture.textureHeight);
    drawTextureAt(picture.texture, s, t, viewport, left, bottom, pictureWidth, pictureHeight);
    return true;
}

bool putBack(const KeptPicture& picture, const int32_t (&viewport)[4]) {
    return putBackAt(picture, viewport, 0, 0, viewport[2], viewport[3]);
}

// Where the panels drew: the frame is read a band of rows at a time before and after them and
// cut into tiles, each tile summed by a hash; a tile whose sum changed is the panels'. Each run
// of changed tiles along a band is a rectangle, and rectangles that repeat the run of the band
// below them grow up into one. Too many of them become their bounding box.
constexpr int32_t patchTile = 32;
constexpr size_t mostPatches = 48;

struct Rectangle {
    int32_t x, y, width, height;
};

std::vector<uint64_t> tileSums(const int32_t (&viewport)[4]) {
    const int32_t width = viewport[2], height = viewport[3];
    const size_t across = static_cast<size_t>((width + patchTile - 1) / patchTile);
    std::vector<uint64_t> sums(across * static_cast<size_t>((height + patchTile - 1) / patchTile));
    std::vector<uint32_t> band(static_cast<size_t>(width) * patchTile);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    for (int32_t y = 0, bandIndex = 0; y < height; y += patchTile, ++bandIndex) {
        const int32_t rows = std::min(patchTile, height - y);
        glReadPixels(viewport[0], viewport[1] + y, width, rows, GL_BGRA, GL_UNSIGNED_BYTE, band.data());
        uint64_t* bandSums = sums.data() + static_cast<size_t>(bandIndex) * across;
        for (int32_t row = 0; row < rows; ++row) {
            const uint32_t* line = band.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
            for (size_t tile = 0; tile < across; ++tile) {
                const size_t from = tile * patchTile, to = std::min(from + patchTile, static_cast<size_t>(width));
                uint64_t sum = bandSums[tile];
                for (size_t x = from; x < to; ++x) sum = (sum ^ line[x]) * 0x9E3779B97F4A7C15ull;
                bandSums[tile] = sum ^ (sum >> 29);
            }
        }
    }
    glPopClientAttrib();
    return sums;
}

std::vector<Rectangle> changedRectangles(const int32_t (&viewport)[4], const std::vector<uint64_t>& before) {
    const int32_t width = viewport[2], height = viewport[3];
    const std::vector<uint64_t> after = tileSums(viewport);
    const size_t across = static_cast<size_t>((width + patchTile - 1) / patchTile);
    std::vector<Rectangle> found;
    std::vector<size_t> reachedBand, reachingBand;  // rectangles whose top is the band's bottom
    for (int32_t y = 0, bandIndex = 0; y < height; y += patchTile, ++bandIndex) {
        const int32_t rows = std::min(patchTile, height - y);
        const size_t first = static_cast<size_t>(bandIndex) * across;
        const auto changed = [&](size_t tile) { return before[first + tile] != after[first + tile]; };
        reachingBand.clear();
        for (size_t tile = 0; tile < across;) {
            if (!changed(tile)) {
                ++tile;
                continue;
            }
            size_t end = tile;
            while (end < across && changed(end)) ++end;
            const int32_t x = static_cast<int32_t>(tile) * patchTile;
            const int32_t runWidth = std::min(static_cast<int32_t>(end) * patchTile, width) - x;
            const auto below = std::find_if(reachedBand.begin(), reachedBand.end(),
                                            [&](size_t r) { return found[r].x == x && found[r].width == runWidth; });
            if (below != reachedBand.end()) {
                found[*below].height += rows;
                reachingBand.push_back(*below);
            } else {
                reachingBand.push_back(found.size());
                found.push_back({x, y, runWidth, rows});
            }
            tile = end;
        }
        reachedBand.swap(reachingBand);
    }
    if (found.size() > mostPatches) {
        int32_t left = width, bottom = height, right = 0, top = 0;
        for (const Rectangle& r : found) {
            left = std::min(left, r.x);
            bottom = std::min(bottom, r.y);
            right = std::max(right, r.x + r.width);
            top = std::max(top, r.y + r.height);
        }
        found = {{left, bottom, right - left, top - bottom}};
    }
    return found;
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

namespace {
bool coversViewport(const KeptPanels& panels, const int32_t (&viewport)[4]) {
    return panels.patches.size() == 1 && panels.patches[0].width == viewport[2] && panels.patches[0].height == viewport[3];
}

bool panelsToBeKept(const FrameCache& c, const SceneInputs& scene, const OverlayInputs& overlay) {
    return scene.scene.pieceMoving == 0 && c.stillScenes >= 2 && c.lastSceneInputs == scene && c.lastOverlayInputs == overlay;
}
}  // namespace

bool putBackSceneAndPanels(const SceneInputs& scene, const OverlayInputs& overlay) {
    const FrameCache& c = frameCache;
    if (!c.sceneAndPanels.valid || !(c.panelsSceneInputs == scene) || !(c.overlayInputs == overlay)) return false;
    if (!coversViewport(c.sceneAndPanels, scene.viewport) && !putBackScene(scene)) return false;
    for (const KeptPatch& patch : c.sceneAndPanels.patches)
        if (!putBackAt(patch.picture, scene.viewport, patch.x, patch.y, patch.width, patch.height)) return false;
    return true;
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

void noteSceneUnderPanels(const SceneInputs& scene, const OverlayInputs& overlay) {
    FrameCache& c = frameCache;
    c.sceneTileSums.clear();
    // Without the scene's picture to lie under them, the panels are kept as a whole frame.
    if (!panelsToBeKept(c, scene, overlay) || !c.scene.valid || !(c.sceneInputs == scene)) return;
    c.sceneTileSums = tileSums(scene.viewport);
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
    std::vector<uint64_t> before;
    before.swap(c.sceneTileSums);
    c.sceneAndPanels.valid = false;
    if (!panelsToBeKept(c, scene, overlay)) return;
    dropPanels(c.sceneAndPanels);
    const int32_t(&viewport)[4] = scene.viewport;
    const std::vector<Rectangle> parts = before.empty() ? std::vector<Rectangle>{{0, 0, viewport[2], viewport[3]}}
                                                        : changedRectangles(viewport, before);
    for (const Rectangle& part : parts) {
        KeptPatch patch{part.x, part.y, part.width, part.height, KeptPicture{}};
        keepRectangle(patch.picture, viewport[0] + part.x, viewport[1] + part.y, part.width, part.height);
        c.sceneAndPanels.patches.push_back(patch);
        if (!patch.picture.valid) {
            dropPanels(c.sceneAndPanels);
            return;
        }
    }
    c.sceneAndPanels.valid = true;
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
