#pragma once
#include <cstdint>

#include "records/view_state.h"

// The frame keeps two pictures of itself: the background and 3D scene, and the scene with
// the overlay's panels on it (everything but the pointer and the fade). While the board and
// camera rest, every frame shows the same scene, and mostly the same panels; drawing them
// again costs several full-screen passes, while a kept picture is put back with one. Each
// picture carries everything it was drawn from, so it is only put back for the same inputs.

// What the background and the scene are drawn from: the camera and glide, the board as
// shown, its marks, the selection, the options and view, the board and piece set, the
// opening card, the chooser and whose it is, the viewport, and which catalogue the model
// slots hold.
struct SceneInputs {
    SceneState scene;
    char board[64] = {};
    int8_t moveTargets[64] = {};
    int8_t lastMoveMarks[64] = {};
    int16_t selectedSquare = noSquare;
    int16_t flatView = 0;
    int16_t shadowsOn = 0;
    int16_t reflectionsOn = 0;
    int16_t boardIndex = 0;
    int16_t pieceSetIndex = 0;
    int16_t titleShown = 0;
    int16_t promotionShown = 0;
    int16_t sideToMove = 0;
    int32_t viewport[4] = {};
    uint32_t catalogueGeneration = 0;

    bool operator==(const SceneInputs&) const = default;
};

// What the overlay's panels are drawn from: which cards and menus are up and lit, the
// options their items name, the labels and clock texts as shown, captures, move list,
// players, and the layout.
struct OverlayInputs {
    int16_t titleShown = 0;
    int16_t setupShown = 0;
    int16_t menuOpen[3] = {};
    int16_t menuHoverItem = -1;
    int16_t titleHover[3] = {};
    int16_t shadowsOn = 0, reflectionsOn = 0, boardIndex = 0;
    int16_t clockOn = 0, capturesOn = 0, movesOn = 0;
    const char* statusLabels[2] = {};  // string literals: equal pointers, equal texts
    const char* recordNote = nullptr;  // a string literal too
    char clockTexts[2][16] = {};
    char capturedBy[2][16] = {};
    char moveListWhite[6][75] = {};
    char moveListBlack[6][50] = {};
    int16_t playerType[2] = {};
    int16_t computerLevel[2] = {};
    int16_t sideButtonHover[2] = {};
    int16_t startButtonHover = 0;
    // The replay's chooser and step buttons; generation stands for their texts.
    int16_t replayActive = 0, chooserShown = 0, chooserFirstRow = 0, chooserHoverRow = -1, chooserCloseHover = 0;
    int16_t replayButtonHover = -1;
    uint32_t replayGeneration = 0;
    float uiScale = 0, menuBarLeft = 0, menuBarTop = 0;
    float setupPanelX = 0, setupPanelY = 0, setupShadowX = 0, setupShadowY = 0;
    float setupPanelSize = 0, setupShadowSize = 0, setupModelSize = 0;
    int32_t screenWidth = 0, screenHeight = 0;

    bool operator==(const OverlayInputs&) const = default;
};

// What the pointer is drawn from: where, which picture, on what screen.
struct PointerInputs {
    float mouseX = 0, mouseY = 0;
    int32_t variant = 0;
    int32_t screenWidth = 0, screenHeight = 0;

    bool operator==(const PointerInputs&) const = default;
};

// A picture of the whole viewport in a texture.
struct KeptPicture {
    bool valid = false;
    uint32_t texture = 0;
    int32_t textureWidth = 0, textureHeight = 0;
};

// The frame's own cache, not a game record.
struct FrameCache {
    KeptPicture scene;
    SceneInputs sceneInputs;          // what the kept scene was drawn from
    KeptPicture sceneAndPanels;
    SceneInputs panelsSceneInputs;    // what the kept scene and panels were drawn from
    OverlayInputs overlayInputs;
    SceneInputs lastSceneInputs;      // the previous frame's, so pictures are only kept
    OverlayInputs lastOverlayInputs;  // once they have held still for a frame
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
    // While the scene moves: the background alone (it lies in eye space, so a turning camera
    // leaves it as it is), for the viewport and catalogue it was drawn for.
    KeptPicture background;
    int32_t backgroundViewport[4] = {};
    uint32_t backgroundGeneration = 0;
    bool backgroundKept = true;  // off for a reference in the tests: nothing kept, nothing put back
    bool frameRepeated = false;  // the frame just passed drew nothing: the screen showed it
    bool repeatsSkipped = true;  // off for the benchmark's frames per second: every frame drawn
    uint32_t freshScenes = 0;    // scenes drawn rather than put back, for the tests
    uint32_t freshPanels = 0;    // overlay panels drawn rather than put back
};

extern FrameCache frameCache;

// The inputs of the frame about to be drawn (after frameScene has been taken).
SceneInputs currentSceneInputs();
OverlayInputs currentOverlayInputs();

PointerInputs currentPointerInputs();

// True when the frame about to be drawn would be the one on screen: the same inputs as the
// last frame drawn, which was shown whole and is kept, with no fade and no glide.
bool frameRepeatsShown(const SceneInputs& scene, const OverlayInputs& overlay, const PointerInputs& pointer);
// The picture on screen is no longer known (the window was exposed or restored): the next
// frame is drawn.
void forgetShownFrame();

// True when the kept scene and panels were drawn from these inputs and have been put back
// into the whole viewport.
bool putBackSceneAndPanels(const SceneInputs& scene, const OverlayInputs& overlay);
// The same for the scene alone.
bool putBackScene(const SceneInputs& scene);
// After the scene has been drawn afresh: keeps it when it has held still since the last
// frame and nothing glides (a glide's frames also finish the move when the piece arrives).
void keepSceneIfStill(const SceneInputs& scene);
// After the panels have been drawn over the scene: keeps both on the same terms.
void keepPanelsIfStill(const SceneInputs& scene, const OverlayInputs& overlay);
// While a piece glides: true when the frame without it was kept for these inputs (whatever
// the piece's place) and has been put back into the whole viewport.
bool putBackGlideBase(const SceneInputs& scene, const OverlayInputs& overlay);
// After the frame without the gliding piece has been drawn whole: keeps it. The still scene
// kept before the glide gives up its texture, so that no more pictures are held than at rest.
void keepGlideBase(const SceneInputs& scene, const OverlayInputs& overlay);
// True when the background kept for this viewport and catalogue has been put back into the
// whole viewport (depth and stencil are left as they were).
bool putBackBackground(const SceneInputs& scene);
// After the background has been drawn afresh: keeps it while the scene moves (the still
// scene's picture gives up its texture to it, so no more pictures are held than at rest).
void keepBackgroundIfMoving(const SceneInputs& scene);
// At the end of each frame drawn: remembers its inputs for the next frame's comparison.
void rememberFrameInputs(const SceneInputs& scene, const OverlayInputs& overlay, const PointerInputs& pointer);
// Frees the textures while their context is current, and forgets the pictures.
void dropFrameCache();
