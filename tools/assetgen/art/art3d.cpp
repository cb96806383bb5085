/*
 * Encodes the board, the pieces and their companions as pack entries. Each model or picture is
 * built in memory, turned into file bytes by addModel or addTexture and appended to the caller's
 * list, so the order of the calls is the order of the entries.
 */
#include "art/art3d.h"

#include <stdexcept>

#include "art/board.h"
#include "art/materials.h"
#include "formats/ms3d_writer.h"
#include "art/pieces.h"
#include "shell/asset_names.h"

namespace {

// A model that cannot be written throws with its name in front of the reason. The entry is pushed
// only after success, so no half-written one reaches the list.
void addModel(std::vector<PackSource>& entries, const char* name, const Ms3dModelData& model) {
    PackSource e;
    e.name = name;
    std::string error;
    if (!writeMs3d(model, e.data, error)) throw std::runtime_error(std::string(name) + ": " + error);
    entries.push_back(std::move(e));
}

void addTexture(std::vector<PackSource>& entries, const char* name, const RgbImage& image) {
    entries.push_back({name, encodeBmp24(image)});
}

}  // namespace

void addBoardAndPieceAssets(std::vector<PackSource>& entries) {
    addModel(entries, boardModelFile, buildBoardModel());
    for (int style = 0; style < boardVariantCount; ++style) addTexture(entries, boardTextures[style], boardTexture(style));
    addModel(entries, boardShadowModelFile, buildBoardShadowModel());
    addTexture(entries, "BoardShadowMask.bmp", boardShadowMask());

    for (int kind = 0; kind < pieceKindCount; ++kind) addModel(entries, pieceModelFiles[kind], buildPieceModel(kind));
    // White and black alternate within a set: set 0 white, set 0 black, set 1 white and so on.
    for (int set = 0; set < pieceSetCount; ++set) {
        addTexture(entries, whitePieceTextures[set], pieceTexture(set, 1));
        addTexture(entries, blackPieceTextures[set], pieceTexture(set, 2));
    }
    addTexture(entries, pieceShadowTexture, RgbImage(8, 8, 0, 0, 0));

    addModel(entries, squareModelFile, buildSquareModel());
    addModel(entries, highlightModelFile, buildHighlightModel());
    // The highlight model's material refers to this picture and its mask by file name, so the
    // spellings must agree.
    addTexture(entries, "SquareHighlight.bmp", highlightTexture());
    addTexture(entries, "SquareHighlightMask.bmp", highlightMask());
    addModel(entries, selectionModelFile, buildSelectionModel());
    // Index 0 frames the selected piece, index 1 the last move.
    addTexture(entries, selectionTextures[0], selectionTexture(false));
    addTexture(entries, selectionTextures[1], selectionTexture(true));
    addTexture(entries, "SelectionSquareMask.bmp", selectionMask());

    addModel(entries, screenGradientModelFile, buildScreenGradientModel());
    addTexture(entries, "ScreenGradient.bmp", screenGradientTexture());
    addModel(entries, promotionModelFile, buildPromotionPanelModel());
    addTexture(entries, "PromotionPanel.bmp", promotionPanelTexture());
}
