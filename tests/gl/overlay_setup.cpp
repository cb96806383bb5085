/*
 * Brings the shared records and OpenGL to a known state, draws the overlay over a plain colour and
 * copies the pixels back. Assets are loaded first; each screen set-up then replaces the view and
 * game records, so callers change those records after it and before drawing.
 */
#include "gl/overlay_setup.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <string>

#include "assets/pack.h"
#include "chess/new_game.h"
#include "interaction/glide_end.h"
#include "interaction/view_presets.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/view_state.h"
#include "render/fonts.h"
#include "render/frame.h"
#include "render/frame_record.h"
#include "render/overlay.h"
#include "render/view_layout.h"
#include "shell/asset_catalogue.h"
#include "shell/window.h"

bool loadGameAssets() {
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/tools/assetgen/Orvane.ZKT";
    appState.packFile = std::fopen(path.c_str(), "rb");
    if (!appState.packFile) return false;
    if (!readPackDirectory(appState.packDirectory, appState.packFile, appState.packEntryCount)) return false;
    // Uses the directory and entry count just read, so a pack that fails to open or read ends the
    // load before any font or model work.
    loadFonts(appState.packFile, appState.packDirectory, appState.packEntryCount);
    buildFonts();
    initRenderState();
    setGlideArrivalHook(finishGlide);  // as the main loop does
    loadCatalogueModels();
    startCatalogueTexturePrefetch();  // as the game starts: the bitmaps read ahead
    loadCatalogueTextures();
    return true;
}

void setScreen(int width, int height) {
    appState.screenWidth = width;
    appState.screenHeight = height;
    resizeView(width, height);
    // Assigning a fresh record keeps values set for an earlier screen from carrying over.
    viewState = ViewState{};
    initViewState(width, height);
    computeLayout(width, height);
    gameState = GameState{};
    newGame();
}

void showGameInPlay(int width, int height, float mouseX, float mouseY) {
    // Must come first: it replaces all of viewState, which would undo the settings below.
    setScreen(width, height);
    presetModernView();
    appState.ready = 1;
    viewState.titleShown = 0;
    viewState.setupShown = 0;
    viewState.fadeAlpha = 0;
    viewState.fadingIn = 0;
    viewState.mouseX = mouseX;
    viewState.mouseY = mouseY;
}

void drawOverlayOver(uint32_t clearRgb) {
    // Unpacks 0xRRGGBB: 0x336699 gives 51, 102, 153, so 0.2, 0.4, 0.6.
    glClearColor(static_cast<float>((clearRgb >> 16) & 255) / 255.0f,
                 static_cast<float>((clearRgb >> 8) & 255) / 255.0f, static_cast<float>(clearRgb & 255) / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // gluLookAt multiplies the current matrix, so repeated draws would otherwise accumulate.
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    fillFrameRecord();
    drawOverlay();
}

std::vector<uint8_t> readScreen(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    glFinish();
    // The default alignment of 4 would pad rows: at width 1023, 3069 bytes become 3072 and overrun
    // the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}
