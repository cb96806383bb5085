/*
 * Builds, once per program, the OpenGL context and the records and models that frames are drawn
 * from, then puts those records back to a known start before each case. sceneContext has to
 * succeed first, because resetSceneRecords takes the screen size it left in appState. The context
 * and the open pack file stay in use between cases.
 */
#include "gl/scene_setup.h"

#include <cstdio>
#include <string>

#include "assets/pack.h"
#include "chess/new_game.h"
#include "interaction/glide_end.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "render/view_layout.h"
#include "shell/asset_catalogue.h"
#include "shell/window.h"

TestGlContext* sceneContext(int width, int height, CatalogueTextures which) {
    static TestGlContext* context = nullptr;
    // Later calls ignore their arguments: they get the first context at its first size, or null if
    // that one is not ok, with no second attempt.
    if (context) return context->ok() ? context : nullptr;
    context = new TestGlContext(width, height);  // kept for the whole run, as the game's is
    if (!context->ok()) {
        std::fprintf(stderr, "no OpenGL context (is DISPLAY set?)\n");
        return nullptr;
    }
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/tools/assetgen/" + packFileName;
    appState.packFile = std::fopen(path.c_str(), "rb");
    if (!appState.packFile ||
        !readPackDirectory(appState.packDirectory, appState.packFile, appState.packEntryCount)) {
        std::fprintf(stderr, "cannot read the generated pack %s\n", path.c_str());
        delete context;
        context = new TestGlContext(0, 0);
        return nullptr;
    }
    appState.screenWidth = width;
    appState.screenHeight = height;
    initRenderState();
    setGlideArrivalHook(finishGlide);  // as the main loop does
    resizeView(width, height);
    if (which == CatalogueTextures::chosenOnly) {
        initViewState(width, height);
        computeLayout(width, height);
    }
    loadCatalogueModels();
    startCatalogueTexturePrefetch(which);  // as the game starts: the bitmaps read ahead
    loadCatalogueTextures(which);
    return context;
}

// The view record is replaced whole, so a caller's preset, position and switches must be set after
// this call, or they are lost.
void resetSceneRecords() {
    viewState = ViewState{};
    initViewState(appState.screenWidth, appState.screenHeight);
    computeLayout(appState.screenWidth, appState.screenHeight);
    newGame();
    viewState.titleShown = 0;
    viewState.setupShown = 0;
    viewState.fadeAlpha = 0.0f;
    appState.ready = 1;
}
