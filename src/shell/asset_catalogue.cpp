/*
 * Fills the program's model slots in two phases. The first walks a table of slots, files and
 * renames, takes each model from a worker's prefetch or loads it directly, renames its textures
 * and stores it in its slot. The second walks the filled slots in its own fixed order and loads
 * their textures, either all of them or only those of the chosen board and piece set. A bitmap
 * prefetch may run between the two; it reads the renamed materials, so the models must be in
 * first.
 */
#include "shell/asset_catalogue.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/bitmap_prefetch.h"
#include "assets/bmp_texture.h"
#include "models/model_prefetch.h"
#include "models/reduced_geometry.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/model_slots.h"

namespace {
// One model of phase 1: the slot it fills, its file, and its renames (null: none).
struct CatalogueLoad {
    // The address of the slot rather than its value, so that the loading loop can fill it later
    // and tell by address which model it has in hand.
    Ms3dModel** slot;
    const char* file;
    // Renames come in pairs: the name to look for in the model and the bitmap to put in its place.
    // A pair with either half null is skipped.
    const char* textureOfModel = nullptr;
    const char* texture = nullptr;
    const char* maskOfModel = nullptr;
    const char* mask = nullptr;
};

// Every model of phase 1, in the order it is loaded.
std::vector<CatalogueLoad> phaseOneLoads() {
    std::vector<CatalogueLoad> loads;
    // The slot is taken by reference so that &slot is the address of the global itself, not of a
    // parameter that is gone when the lambda returns.
    auto model = [&loads](Ms3dModel*& slot, const char* file) { loads.push_back({&slot, file}); };
    auto variant = [&loads](Ms3dModel*& slot, const char* file, const char* textureOfModel, const char* texture,
                            const char* maskOfModel, const char* mask) {
        loads.push_back({&slot, file, textureOfModel, texture, maskOfModel, mask});
    };
    model(aboutModel, aboutModelFile);
    for (int b = 0; b < boardVariantCount; ++b)
        variant(boardModels[b], boardModelFile, boardTextureOfModel, boardTextures[b], nullptr, nullptr);
    model(boardShadowModel, boardShadowModelFile);
    // The shadows reuse the piece model files and differ from the pieces only in their texture.
    for (int k = 0; k < pieceKindCount; ++k)
        variant(pieceShadowModels[k], pieceModelFiles[k], pieceTextureOfModel, pieceShadowTexture, nullptr, nullptr);
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < 12; ++k) {
            // Each set takes 12 slots, six white and then six black, and both colours share the
            // six model files. For set 1 and k = 8 the slot is 20, the texture the black one of
            // set 1, and the file number 2.
            const char* texture = k < 6 ? whitePieceTextures[set] : blackPieceTextures[set];
            variant(pieceModels[set * 12 + k], pieceModelFiles[k % 6], pieceTextureOfModel, texture, nullptr, nullptr);
        }
    for (int k = 0; k < 12; ++k)
        variant(flatPieceModels[k], flatPieceModelFile, flatPieceTextureOfModel, flatPieceTextures[k],
                flatPieceMaskOfModel, flatPieceMasks[k]);
    for (int p = 0; p < pointerVariantCount; ++p)
        variant(pointerModels[p], pointerModelFile, pointerTextureOfModel, pointerTextures[p], pointerMaskOfModel,
                pointerMasks[p]);
    model(squareModel, squareModelFile);
    for (int s = 0; s < 2; ++s)
        variant(selectionModels[s], selectionModelFile, selectionTextureOfModel, selectionTextures[s], nullptr,
                nullptr);
    model(highlightModel, highlightModelFile);
    model(screenGradientModel, screenGradientModelFile);
    model(promotionModel, promotionModelFile);
    model(titleBarModel, titleBarModelFile);
    model(titleBarShadowModel, titleBarShadowModelFile);
    for (int t = 0; t < 2; ++t) model(titleButtonModels[t], titleButtonModelFiles[t]);
    model(menuHighlightModel, menuHighlightModelFile);
    for (int m = 0; m < 2; ++m)
        variant(menuModels[m], menuModelFile, menuTextureOfModel, menuTextures[m], menuMaskOfModel, menuMasks[m]);
    // The information windows go panel, shadow, panel, shadow.
    for (int w = 0; w < clockPanelCount; ++w) {
        variant(clockPanelModels[w], clockModelFile, clockTextureOfModel, clockPanelTextures[w], clockMaskOfModel,
                clockPanelMasks[w]);
        // Only the mask changes for a shadow; its texture stays as the model file names it.
        variant(clockShadowModels[w], clockShadowModelFile, nullptr, nullptr, clockShadowMaskOfModel,
                clockShadowMasks[w]);
    }
    model(gameSelectModel, gameSelectModelFile);
    for (int n = 0; n < 6; ++n)
        variant(playerDescriptionModels[n], playerDescriptionModelFile, descriptionTextureOfModel,
                playerDescriptionTextures[n], descriptionMaskOfModel, playerDescriptionMasks[n]);
    // The six players share one model file and are told apart by their masks alone.
    for (int n = 0; n < 6; ++n)
        variant(playerModels[n], playersModelFile, nullptr, nullptr, playersMaskOfModel, playerMasks[n]);
    for (int h = 0; h < 2; ++h)
        variant(playerButtonHighlightModels[h], playerButtonHighlightModelFile, buttonHighlightTextureOfModel,
                playerButtonHighlightTextures[h], nullptr, nullptr);
    for (int s = 0; s < 2; ++s)
        variant(startGameModels[s], startGameModelFile, startButtonTextureOfModel, startGameTextures[s], nullptr,
                nullptr);
    model(gameSelectShadowModel, gameSelectShadowModelFile);
    for (int c = 0; c < capturedPieceCount; ++c)
        variant(capturedPieceModels[c], capturedPieceModelFile, nullptr, nullptr, capturedMaskOfModel,
                capturedPieceMasks[c]);
    return loads;
}

// The 3D pieces and their shadows: most of the triangles of a moving frame.
bool isPieceSlot(Ms3dModel** slot) {
    const auto within = [slot](Ms3dModel** first, size_t count) { return slot >= first && slot < first + count; };
    return within(pieceModels, std::size(pieceModels)) || within(pieceShadowModels, std::size(pieceShadowModels));
}

// Never returns null: the caller gets either the prefetched model or a newly made one, and puts it
// in a slot.
Ms3dModel* loadModel(const char* file) {
    // Parsed ahead on the worker when it can be; otherwise loaded here, as always.
    if (Ms3dModel* parsed = takePrefetchedModel(file)) return parsed;
    Ms3dModel* model = new Ms3dModel();  // kept for the whole run
    model->loadFromPack(file, appState.packFile, appState.packDirectory, appState.packEntryCount);
    return model;
}
}  // namespace

void loadCatalogueModels() {
    const std::vector<CatalogueLoad> loads = phaseOneLoads();
    std::vector<std::string> files;
    // Same files in the same order as the loop below asks for them, so the worker runs ahead of
    // the main thread instead of preparing models out of turn.
    for (const CatalogueLoad& load : loads) files.push_back(load.file);
    // The files after the first are read and parsed on a worker while the main thread compiles
    // the display lists of those before them.
    startModelPrefetch(std::move(files), appState.packFile, appState.packDirectory, appState.packEntryCount);
    for (const CatalogueLoad& load : loads) {
        Ms3dModel* model = loadModel(load.file);
        // Renaming comes before any texture is loaded, since both the loading and the bitmap
        // prefetch go by the names the materials hold by then.
        if (load.textureOfModel && load.texture) model->replaceTextureName(load.textureOfModel, load.texture);
        if (load.maskOfModel && load.mask) model->replaceAlphaMapName(load.maskOfModel, load.mask);
        // Done while the parsed geometry is still held; it is released just below.
        if (isPieceSlot(load.slot)) model->buildReducedLists(pieceClusterCell);
        // The game never animates a model, so what its lists were compiled from can go.
        model->releaseParsedGeometry();
        *load.slot = model;
        // The opening card's textures load right after it.
        if (load.slot == &aboutModel) loadModelTextures(model);
    }
    // Only after the last model has been taken, as loadModel draws on the prefetch throughout the
    // loop.
    stopModelPrefetch();
    ++catalogueGeneration;
}

namespace {
// With chosenOnly and a chosen index of 2, only index 2 passes; with all, the chosen index does
// not matter.
bool loadedNow(CatalogueTextures which, int index, int chosen) {
    return which == CatalogueTextures::all || index == chosen;
}

// The models whose textures step 9 loads, in the order it loads them.
std::vector<Ms3dModel*> texturedInPhaseTwo(CatalogueTextures which) {
    // The opening card's model is left out, because loadCatalogueModels has already loaded its
    // textures. The prefetch and the loading both use this one list, which keeps their orders the
    // same.
    std::vector<Ms3dModel*> order;
    auto add = [&order](Ms3dModel* model) { order.push_back(model); };
    for (int b = 0; b < boardVariantCount; ++b)
        if (loadedNow(which, b, viewState.boardIndex)) add(boardModels[b]);
    add(boardShadowModel);
    // Goes piece by piece, not set by set: flat piece 0, then piece 0 of each set that is wanted
    // (slots 0, 12 and so on), then flat piece 1.
    for (int k = 0; k < 12; ++k) {
        add(flatPieceModels[k]);
        for (int set = 0; set < pieceSetCount; ++set)
            if (loadedNow(which, set, viewState.pieceSetIndex)) add(pieceModels[set * 12 + k]);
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
    // The windows go in this named order, whereas the first phase takes them by index.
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

// Pass the same choice here as to loadCatalogueTextures, and leave the board and piece set in
// viewState alone between the two calls; otherwise the worker prepares bitmaps other than those
// the loading asks for.
void startCatalogueTexturePrefetch(CatalogueTextures which) {
    // The names Model::loadTextures will ask for, in its order: each material's texture,
    // then its alpha map.
    std::vector<std::string> names;
    for (const Ms3dModel* model : texturedInPhaseTwo(which)) {
        // An empty slot has no materials to read names from.
        if (!model) continue;
        for (const ModelMaterial& m : model->materials) {
            // A material without a texture or alpha map adds no name. A bitmap used by several
            // materials is listed once for each of them.
            if (!m.textureName.empty()) names.push_back(m.textureName);
            if (!m.alphaMapName.empty()) names.push_back(m.alphaMapName);
        }
    }
    startBitmapPrefetch(std::move(names), appState.packFile, appState.packDirectory, appState.packEntryCount);
}

void loadCatalogueTextures(CatalogueTextures which) {
    // The waiting flags use the same test as the load list, so a board or set is marked as waiting
    // exactly when its textures are left out below. With chosenOnly and board 1 chosen, flag 1 is
    // cleared and the other boards' flags are set.
    for (int b = 0; b < boardVariantCount; ++b) boardTexturesWaiting[b] = !loadedNow(which, b, viewState.boardIndex);
    for (int set = 0; set < pieceSetCount; ++set)
        pieceSetTexturesWaiting[set] = !loadedNow(which, set, viewState.pieceSetIndex);
    // Materials naming one bitmap (the six pieces of a set and colour, most masks) share its
    // texture rather than each holding a copy.
    startSharingTextures();
    // All the loading stays between the start and stop of sharing, so that models far apart in the
    // list can still share a bitmap.
    for (Ms3dModel* model : texturedInPhaseTwo(which)) loadModelTextures(model);
    stopSharingTextures();
    // The prefetch ends only once the last model has had its textures loaded.
    stopBitmapPrefetch();
    ++catalogueGeneration;
}
