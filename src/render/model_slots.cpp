/*
 * Defines the model slots and loads the textures of a board or piece set that was left waiting.
 * loadChosenTextures clears the waiting flag, loads through loadModelTextures from the pack in
 * appState, and raises catalogueGeneration so that pictures kept from before count as stale.
 */
#include "render/model_slots.h"

#include "assets/bmp_texture.h"
#include "records/app_state.h"

Ms3dModel* aboutModel = nullptr;
Ms3dModel* boardModels[boardVariantCount] = {};
Ms3dModel* boardShadowModel = nullptr;
Ms3dModel* pieceShadowModels[pieceKindCount] = {};
Ms3dModel* pieceModels[pieceSetCount * 12] = {};
Ms3dModel* flatPieceModels[12] = {};
Ms3dModel* pointerModels[pointerVariantCount] = {};
Ms3dModel* squareModel = nullptr;
Ms3dModel* selectionModels[2] = {};
Ms3dModel* highlightModel = nullptr;
Ms3dModel* screenGradientModel = nullptr;
Ms3dModel* promotionModel = nullptr;
Ms3dModel* titleBarModel = nullptr;
Ms3dModel* titleBarShadowModel = nullptr;
Ms3dModel* titleButtonModels[2] = {};
Ms3dModel* menuHighlightModel = nullptr;
Ms3dModel* menuModels[2] = {};
Ms3dModel* clockPanelModels[clockPanelCount] = {};
Ms3dModel* clockShadowModels[clockPanelCount] = {};
Ms3dModel* gameSelectModel = nullptr;
Ms3dModel* playerDescriptionModels[6] = {};
Ms3dModel* playerModels[6] = {};
Ms3dModel* playerButtonHighlightModels[2] = {};
Ms3dModel* startGameModels[2] = {};
Ms3dModel* gameSelectShadowModel = nullptr;
Ms3dModel* capturedPieceModels[capturedPieceCount] = {};

uint32_t catalogueGeneration = 0;

bool boardTexturesWaiting[boardVariantCount] = {};
bool pieceSetTexturesWaiting[pieceSetCount] = {};

void loadModelTextures(Ms3dModel* model) {
    if (model) model->loadTextures(appState.packFile, appState.packDirectory, appState.packEntryCount);
}

void loadChosenTextures(int board, int set) {
    bool loaded = false;
    // The range tests come first, so an index such as -1 is passed over before it can reach the
    // flag array.
    if (board >= 0 && board < boardVariantCount && boardTexturesWaiting[board]) {
        boardTexturesWaiting[board] = false;
        loadModelTextures(boardModels[board]);
        loaded = true;
    }
    if (set >= 0 && set < pieceSetCount && pieceSetTexturesWaiting[set]) {
        pieceSetTexturesWaiting[set] = false;
        // The six pieces of a colour share its bitmap, as those loaded at start do.
        startSharingTextures();
        // Twelve slots belong to each set, so set 1 takes slots 12 to 23. Sharing is switched on
        // only around these loads.
        for (int k = 0; k < 12; ++k) loadModelTextures(pieceModels[set * 12 + k]);
        stopSharingTextures();
        loaded = true;
    }
    // Goes up by one even when both a board and a set were loaded, and stays put when neither was
    // waiting.
    if (loaded) ++catalogueGeneration;
}
