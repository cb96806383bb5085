#include "shell/asset_catalogue.h"

#include <string>
#include <vector>

#include "assets/bitmap_prefetch.h"
#include "records/app_state.h"
#include "render/model_slots.h"

namespace {
Ms3dModel* loadModel(const char* file) {
    Ms3dModel* model = new Ms3dModel();  // kept for the whole run
    model->loadFromPack(file, appState.packFile, appState.packDirectory, appState.packEntryCount);
    return model;
}

// A variant: the model file with one texture and/or one alpha map renamed (null: kept).
Ms3dModel* loadVariant(const char* file, const char* textureOfModel, const char* texture, const char* maskOfModel,
                       const char* mask) {
    Ms3dModel* model = loadModel(file);
    if (textureOfModel && texture) model->replaceTextureName(textureOfModel, texture);
    if (maskOfModel && mask) model->replaceAlphaMapName(maskOfModel, mask);
    return model;
}

void loadTextures(Ms3dModel* model) {
    model->loadTextures(appState.packFile, appState.packDirectory, appState.packEntryCount);
}
}  // namespace

void loadCatalogueModels() {
    aboutModel = loadModel(aboutModelFile);
    loadTextures(aboutModel);

    for (int b = 0; b < boardVariantCount; ++b)
        boardModels[b] = loadVariant(boardModelFile, boardTextureOfModel, boardTextures[b], nullptr, nullptr);
    boardShadowModel = loadModel(boardShadowModelFile);
    for (int k = 0; k < pieceKindCount; ++k)
        pieceShadowModels[k] =
            loadVariant(pieceModelFiles[k], pieceTextureOfModel, pieceShadowTexture, nullptr, nullptr);
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < 12; ++k) {
            const char* texture = k < 6 ? whitePieceTextures[set] : blackPieceTextures[set];
            pieceModels[set * 12 + k] =
                loadVariant(pieceModelFiles[k % 6], pieceTextureOfModel, texture, nullptr, nullptr);
        }
    for (int k = 0; k < 12; ++k)
        flatPieceModels[k] = loadVariant(flatPieceModelFile, flatPieceTextureOfModel, flatPieceTextures[k],
                                         flatPieceMaskOfModel, flatPieceMasks[k]);
    for (int p = 0; p < pointerVariantCount; ++p)
        pointerModels[p] = loadVariant(pointerModelFile, pointerTextureOfModel, pointerTextures[p],
                                       pointerMaskOfModel, pointerMasks[p]);
    squareModel = loadModel(squareModelFile);
    for (int s = 0; s < 2; ++s)
        selectionModels[s] =
            loadVariant(selectionModelFile, selectionTextureOfModel, selectionTextures[s], nullptr, nullptr);
    highlightModel = loadModel(highlightModelFile);
    screenGradientModel = loadModel(screenGradientModelFile);
    promotionModel = loadModel(promotionModelFile);
    titleBarModel = loadModel(titleBarModelFile);
    titleBarShadowModel = loadModel(titleBarShadowModelFile);
    for (int t = 0; t < 2; ++t) titleButtonModels[t] = loadModel(titleButtonModelFiles[t]);
    menuHighlightModel = loadModel(menuHighlightModelFile);
    for (int m = 0; m < 2; ++m)
        menuModels[m] = loadVariant(menuModelFile, menuTextureOfModel, menuTextures[m], menuMaskOfModel, menuMasks[m]);
    // The information windows go panel, shadow, panel, shadow.
    for (int w = 0; w < clockPanelCount; ++w) {
        clockPanelModels[w] = loadVariant(clockModelFile, clockTextureOfModel, clockPanelTextures[w],
                                          clockMaskOfModel, clockPanelMasks[w]);
        clockShadowModels[w] =
            loadVariant(clockShadowModelFile, nullptr, nullptr, clockShadowMaskOfModel, clockShadowMasks[w]);
    }
    gameSelectModel = loadModel(gameSelectModelFile);
    for (int n = 0; n < 6; ++n)
        playerDescriptionModels[n] =
            loadVariant(playerDescriptionModelFile, descriptionTextureOfModel, playerDescriptionTextures[n],
                        descriptionMaskOfModel, playerDescriptionMasks[n]);
    for (int n = 0; n < 6; ++n)
        playerModels[n] = loadVariant(playersModelFile, nullptr, nullptr, playersMaskOfModel, playerMasks[n]);
    for (int h = 0; h < 2; ++h)
        playerButtonHighlightModels[h] = loadVariant(playerButtonHighlightModelFile, buttonHighlightTextureOfModel,
                                                     playerButtonHighlightTextures[h], nullptr, nullptr);
    for (int s = 0; s < 2; ++s)
        startGameModels[s] =
            loadVariant(startGameModelFile, startButtonTextureOfModel, startGameTextures[s], nullptr, nullptr);
    gameSelectShadowModel = loadModel(gameSelectShadowModelFile);
    for (int c = 0; c < capturedPieceCount; ++c)
        capturedPieceModels[c] =
            loadVariant(capturedPieceModelFile, nullptr, nullptr, capturedMaskOfModel, capturedPieceMasks[c]);
}

namespace {
// The models whose textures step 9 loads, in the order it loads them.
std::vector<Ms3dModel*> texturedInPhaseTwo() {
    std::vector<Ms3dModel*> order;
    auto add = [&order](Ms3dModel* model) { order.push_back(model); };
    for (Ms3dModel* board : boardModels) add(board);
    add(boardShadowModel);
    for (int k = 0; k < 12; ++k) {
        add(flatPieceModels[k]);
        for (int set = 0; set < pieceSetCount; ++set) add(pieceModels[set * 12 + k]);
    }
    for (Ms3dModel* shadow : pieceShadowModels) add(shadow);
    for (Ms3dModel* pointer : pointerModels) add(pointer);
    add(squareModel);
    for (Ms3dModel* selection : selectionModels) add(selection);
    add(highlightModel);
    add(screenGradientModel);
    add(promotionModel);
    add(titleBarModel);
    add(titleBarShadowModel);
    for (Ms3dModel* button : titleButtonModels) add(button);
    add(menuHighlightModel);
    for (Ms3dModel* menu : menuModels) add(menu);
    for (int w : {infoWindowBottom, infoWindowTime, infoWindowCaptures, infoWindowMoves}) {
        add(clockPanelModels[w]);
        add(clockShadowModels[w]);
    }
    add(gameSelectModel);
    for (Ms3dModel* description : playerDescriptionModels) add(description);
    for (Ms3dModel* player : playerModels) add(player);
    for (Ms3dModel* highlight : playerButtonHighlightModels) add(highlight);
    for (Ms3dModel* start : startGameModels) add(start);
    add(gameSelectShadowModel);
    for (Ms3dModel* icon : capturedPieceModels) add(icon);
    return order;
}
}  // namespace

void startCatalogueTexturePrefetch() {
    // The names Model::loadTextures will ask for, in its order: each material's texture,
    // then its alpha map.
    std::vector<std::string> names;
    for (const Ms3dModel* model : texturedInPhaseTwo()) {
        if (!model) continue;
        for (const ModelMaterial& m : model->materials) {
            if (!m.textureName.empty()) names.push_back(m.textureName);
            if (!m.alphaMapName.empty()) names.push_back(m.alphaMapName);
        }
    }
    startBitmapPrefetch(std::move(names), appState.packFile, appState.packDirectory, appState.packEntryCount);
}

void loadCatalogueTextures() {
    for (Ms3dModel* model : texturedInPhaseTwo()) loadTextures(model);
    stopBitmapPrefetch();
}
