/*
 * Builds the models and pictures of the board, pieces, markers, background and promotion panel and
 * hands each to a helper together with its file name and the shared entry list. Models refer to
 * their pictures by name, so a picture renamed here must be renamed in its model's material too.
 */
#include "art/art.h"

#include "art/board.h"
#include "art/materials.h"
#include "kit/pack_entries.h"
#include "art/pieces.h"
#include "assets/asset_names.h"

void addBoardAndPieceAssets(std::vector<PackSource>& entries) {
    addModel(entries, boardModelFile, buildBoardModel());
    for (int style = 0; style < boardVariantCount; ++style) addBmp(entries, boardTextures[style], boardTexture(style));
    addModel(entries, boardShadowModelFile, buildBoardShadowModel());
    addBmp(entries, "BoardShadowMask.bmp", boardShadowMask());

    for (int kind = 0; kind < pieceKindCount; ++kind) addModel(entries, pieceModelFiles[kind], buildPieceModel(kind));
    // The second argument of pieceTexture picks the side, 1 for white and 2 for black, and must
    // match the name table beside it.
    for (int set = 0; set < pieceSetCount; ++set) {
        addBmp(entries, whitePieceTextures[set], pieceTexture(set, 1));
        addBmp(entries, blackPieceTextures[set], pieceTexture(set, 2));
    }
    addBmp(entries, pieceShadowTexture, RgbImage(8, 8, 0, 0, 0));

    addModel(entries, squareModelFile, buildSquareModel());
    addModel(entries, highlightModelFile, buildHighlightModel());
    addBmp(entries, "SquareHighlight.bmp", highlightTexture());
    addBmp(entries, "SquareHighlightMask.bmp", highlightMask());
    addModel(entries, selectionModelFile, buildSelectionModel());
    // The false picture belongs to index 0 and the true one to index 1; swapping them would
    // exchange the selection and last-move frames.
    addBmp(entries, selectionTextures[0], selectionTexture(false));
    addBmp(entries, selectionTextures[1], selectionTexture(true));
    addBmp(entries, "SelectionSquareMask.bmp", selectionMask());

    addModel(entries, screenGradientModelFile, buildScreenGradientModel());
    addBmp(entries, "ScreenGradient.bmp", screenGradientTexture());
    addModel(entries, promotionModelFile, buildPromotionPanelModel());
    addBmp(entries, "PromotionPanel.bmp", promotionPanelTexture());
}
