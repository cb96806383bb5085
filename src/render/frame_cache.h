#pragma once
#include <cstdint>
#include <vector>

#include "render/frame_record.h"
#include "render/kept_picture.h"

// The frame keeps two pictures of itself: the background and 3D scene, and the scene with
// the overlay's panels on it (everything but the pointer and the fade). The second holds only
// the parts of the window the panels drew on; elsewhere it is the scene's picture, so a large
// window holds little more than one picture. While the board and
// camera rest, every frame shows the same scene, and mostly the same panels; drawing them
// again costs several full-screen passes, while a kept picture is put back with one. Each
// picture carries the part of the frame record it was drawn from, so it is only put back for
// the same inputs.

// The scene's picture with these patches put back over it is the frame with its panels.
struct KeptPanels {
    bool valid = false;
    std::vector<KeptPatch> patches;
};

// The frame's own cache, not a game record.
struct FrameCache {
    KeptPicture scene;
    SceneInputs sceneInputs;          // what the kept scene was drawn from
    KeptPanels sceneAndPanels;
    std::vector<uint64_t> sceneTileSums;  // the scene's tiles before the panels to be kept
    SceneInputs panelsSceneInputs;    // what the kept scene and panels were drawn from
    OverlayInputs overlayInputs;
    SceneInputs lastSceneInputs;      // the previous frame's, so pictures are only kept
    OverlayInputs lastOverlayInputs;  // once they have held still
    int32_t stillScenes = 0;          // scenes drawn afresh in a row that equal the one before
    // The last frame drawn, as it is shown on screen: what its pointer was drawn from and its
    // fade. shown is cleared when the window's picture is lost.
    PointerInputs lastPointerInputs;
    float lastFadeAlpha = 1;
    bool shown = false;
    // While a piece glides: the frame without it, and what that was drawn from (with the
    // piece's place left out, so every frame of the glide matches).
    KeptPicture glideBase;
    SceneInputs glideSceneInputs;
    OverlayInputs glideOverlayInputs;
    bool glideBoxes = true;      // off for a reference in the tests: every glide frame drawn whole
    uint32_t glideBoxesDrawn = 0;  // glide frames drawn only in the piece's box, for the tests
    bool frameRepeated = false;  // the frame just passed drew nothing: the screen showed it
    bool repeatsSkipped = true;  // off for the benchmark's frames per second: every frame drawn
    uint32_t freshScenes = 0;    // scenes drawn rather than put back, for the tests
    uint32_t freshPanels = 0;    // overlay panels drawn rather than put back
};

extern FrameCache frameCache;

// True when the frame about to be drawn would be the one on screen: the same inputs as the
// last frame drawn, which was shown whole and is kept, with no fade and no glide.
bool frameRepeatsShown(const FrameRecord& frame);
// The picture on screen is no longer known (the window was exposed or restored): the next
// frame is drawn.
void forgetShownFrame();

// True when the kept scene and panels were drawn from these inputs and have been put back
// into the whole viewport.
bool putBackSceneAndPanels(const SceneInputs& scene, const OverlayInputs& overlay);
// The same for the scene alone.
bool putBackScene(const SceneInputs& scene);
// After the scene has been drawn afresh: keeps it when it has held still for two frames and
// nothing glides (a glide's frames also finish the move when the piece arrives). A single
// still frame amid motion (the pointer's events arriving unevenly under a drag) is not worth
// a picture that the next moving frame throws away.
void keepSceneIfStill(const SceneInputs& scene);
// Before the panels are drawn over the scene: when they will be kept, sums up the scene's tiles,
// so that only the tiles the panels change are kept.
void noteSceneUnderPanels(const SceneInputs& scene, const OverlayInputs& overlay);
// After a scene drawn at motion's reduced scale: nothing is kept, and the scene counts as
// moving, so the still pictures are kept again only from full frames.
void keepNoScene();
// After the panels have been drawn over the scene: keeps both on the same terms.
void keepPanelsIfStill(const SceneInputs& scene, const OverlayInputs& overlay);
// While a piece glides: true when the frame without it was kept for these inputs (whatever
// the piece's place) and has been put back into the whole viewport.
bool putBackGlideBase(const SceneInputs& scene, const OverlayInputs& overlay);
// After the frame without the gliding piece has been drawn whole: keeps it. The still scene
// kept before the glide gives up its texture, so that no more pictures are held than at rest.
void keepGlideBase(const SceneInputs& scene, const OverlayInputs& overlay);
// At the end of each frame drawn: remembers its inputs for the next frame's comparison.
void rememberFrameInputs(const FrameRecord& frame);
// Frees the textures while their context is current, and forgets the pictures.
void dropFrameCache();
