#include "render/frame_cache.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

FrameCache frameCache;

namespace {
void dropPanels(KeptPanels& panels) {
    for (KeptPatch& patch : panels.patches) dropPicture(patch.picture);
    panels = KeptPanels{};
}

// The scene's picture and the scene-and-panels one, which only a still scene can put back.
void dropStillPictures(FrameCache& c) {
    dropPicture(c.scene);
    dropPanels(c.sceneAndPanels);
}

// Where the panels drew: the frame's tiles summed before and after them; a tile whose sum changed
// is the panels'. Too many rectangles of them become their bounding box.
constexpr size_t mostPatches = 48;

std::vector<TileRectangle> changedRectangles(const int32_t (&viewport)[4], const std::vector<uint64_t>& before) {
    const std::vector<uint64_t> after = tileSums(viewport);
    std::vector<uint8_t> changed(after.size());
    for (size_t tile = 0; tile < after.size(); ++tile) changed[tile] = tile >= before.size() || before[tile] != after[tile];
    std::vector<TileRectangle> found = tileRectangles(viewport, changed);
    if (found.size() > mostPatches) found = {boundingBox(found)};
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
    dropPicture(c.glideBase);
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
    const std::vector<TileRectangle> parts = before.empty() ? std::vector<TileRectangle>{{0, 0, viewport[2], viewport[3]}}
                                                        : changedRectangles(viewport, before);
    for (const TileRectangle& part : parts) {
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
    dropPicture(c.glideBase);
    const uint32_t freshScenes = c.freshScenes, freshPanels = c.freshPanels, glideBoxesDrawn = c.glideBoxesDrawn;
    const bool glideBoxes = c.glideBoxes;
    c = FrameCache{};
    c.freshScenes = freshScenes;
    c.freshPanels = freshPanels;
    c.glideBoxesDrawn = glideBoxesDrawn;
    c.glideBoxes = glideBoxes;
}
