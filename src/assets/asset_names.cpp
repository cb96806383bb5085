/*
 * Defines the constant file names from which models are picked and their textures and masks
 * swapped. The single names come first and the variant tables after them; tables that describe the
 * same variants run in parallel, so one index must mean the same variant in each. Nothing here
 * runs: every entry is a pointer to a string literal, set before any dynamic initialisation, and
 * nobody has to free it. The include is needed for more than the counts, because a const object at
 * namespace scope is local to its file unless an extern declaration comes before it.
 */
#include "assets/asset_names.h"

// These must stay spelled as the models store them, since they are the old side of each
// substitution. Several appear again as literals in the tables below, so a renamed picture has to
// be changed in both places.
const char* const boardTextureOfModel = "CanvasBoard.bmp";
const char* const pieceTextureOfModel = "WhitePiece.bmp";
// No table below lists this name, so unlike its neighbours it has no variants here.
const char* const pieceShadowTexture = "Black.bmp";
const char* const flatPieceTextureOfModel = "2DKingWhite.bmp";
const char* const flatPieceMaskOfModel = "2DKingMask.bmp";
const char* const pointerTextureOfModel = "MousePointer.bmp";
const char* const pointerMaskOfModel = "MousePointerMask.bmp";
const char* const selectionTextureOfModel = "SelectionSquare.bmp";
const char* const menuTextureOfModel = "TitleBarMenu1.bmp";
const char* const menuMaskOfModel = "TitleBarMenuShadow1.bmp";
const char* const clockTextureOfModel = "Clock.bmp";
const char* const clockMaskOfModel = "ClockMask.bmp";
const char* const clockShadowMaskOfModel = "ClockShadowMask.bmp";
const char* const descriptionTextureOfModel = "PlayerDescriptions.bmp";
const char* const descriptionMaskOfModel = "PlayerDescriptionsMask.bmp";
const char* const playersMaskOfModel = "PlayersMask.bmp";
const char* const buttonHighlightTextureOfModel = "HighlightPlayerButton.bmp";
const char* const startButtonTextureOfModel = "StartThisGame.bmp";
const char* const capturedMaskOfModel = "CapturePiecesWQ.bmp";

const char* const aboutModelFile = "About.ms3d";
const char* const boardModelFile = "BoardCanvas.ms3d";
const char* const boardShadowModelFile = "BoardShadow.ms3d";
const char* const flatPieceModelFile = "2DKingWhite.ms3d";
const char* const pointerModelFile = "MousePointer.ms3d";
const char* const squareModelFile = "Square.ms3d";
const char* const selectionModelFile = "PieceSelection.ms3d";
const char* const highlightModelFile = "SquareHighlight.ms3d";
const char* const screenGradientModelFile = "ScreenGradient.ms3d";
const char* const promotionModelFile = "PromotionSelection.ms3d";
const char* const titleBarModelFile = "TitleBar.ms3d";
const char* const titleBarShadowModelFile = "TitleBarShadow.ms3d";
// The two states of this button are separate model files, not one model with its texture replaced.
const char* const titleButtonModelFiles[2] = {"TitleButtonGame.ms3d", "TitleButtonGameHighlight.ms3d"};
const char* const menuHighlightModelFile = "TitleBarMenuHighlight.ms3d";
const char* const menuModelFile = "TitleBarMenu.ms3d";
const char* const clockModelFile = "NewClock.ms3d";
const char* const clockShadowModelFile = "NewClockShadow.ms3d";
const char* const gameSelectModelFile = "GameSelect.ms3d";
const char* const playerDescriptionModelFile = "PlayerDescriptions.ms3d";
const char* const playersModelFile = "Players.ms3d";
const char* const playerButtonHighlightModelFile = "HighlightPlayerButton.ms3d";
const char* const startGameModelFile = "StartThisGame.ms3d";
const char* const gameSelectShadowModelFile = "GameSelectShadow.ms3d";
const char* const capturedPieceModelFile = "CapturePieces.ms3d";

// Indexed by kind, while the two texture tables below are indexed by set. Both counts are 6, so a
// mixed-up index still compiles and stays in range. Black has no model files of its own here: a
// black rook in set 2 is New_w_Rook.ms3d with BlackPieceMarble.bmp.
const char* const pieceModelFiles[pieceKindCount] = {
    "New_w_Pawn.ms3d", "New_w_Rook.ms3d",  "New_w_Knight.ms3d",
    "New_w_Bishop.ms3d", "New_w_Queen.ms3d", "New_w_King.ms3d",
};
// The models' own WhitePiece.bmp is entry 1, not entry 0, so set 0 needs a substitution too.
const char* const whitePieceTextures[pieceSetCount] = {
    "WhitePiecePlastic.bmp", "WhitePiece.bmp", "WhitePieceMarble.bmp",
    "WhitePieceGreenMarble.bmp", "WhitePieceSteel.bmp", "WhitePieceRosewood.bmp",
};
// Same order of materials as the white table, so one set number gives both sides matching pieces.
const char* const blackPieceTextures[pieceSetCount] = {
    "BlackPiecePlastic.bmp", "BlackPiece.bmp", "BlackPieceMarble.bmp",
    "BlackPieceGreenMarble.bmp", "BlackPieceSteel.bmp", "BlackPieceRosewood.bmp",
};

// A initializer shorter than boardVariantCount would still compile and leave null names at the
// end; a longer one is an error.
const char* const boardTextures[boardVariantCount] = {
    "CanvasBoard.bmp", "WoodBoard.bmp", "MarbleBoard.bmp",
    "RoseWoodBoxWoodBoard.bmp", "BlackWhiteMarbleBoard.bmp", "SteelBoard.bmp",
};

// White fills 0 to 5 and black 6 to 11, so a black piece is its white twin plus 6: rook 1 and 7.
// The model's own name is entry 5.
const char* const flatPieceTextures[12] = {
    "2DPawnWhite.bmp", "2DRookWhite.bmp", "2DKnightWhite.bmp", "2DBishopWhite.bmp",
    "2DQueenWhite.bmp", "2DKingWhite.bmp", "2DPawnBlack.bmp", "2DRookBlack.bmp",
    "2DKnightBlack.bmp", "2DBishopBlack.bmp", "2DQueenBlack.bmp", "2DKingBlack.bmp",
};
// Both colours share one outline, so entries i and i + 6 are equal.
const char* const flatPieceMasks[12] = {
    "2DPawnMask.bmp", "2DRookMask.bmp", "2DKnightMask.bmp", "2DBishopMask.bmp",
    "2DQueenMask.bmp", "2DKingMask.bmp", "2DPawnMask.bmp", "2DRookMask.bmp",
    "2DKnightMask.bmp", "2DBishopMask.bmp", "2DQueenMask.bmp", "2DKingMask.bmp",
};

const char* const pointerTextures[pointerVariantCount] = {
    "MousePointer.bmp", "MousePointer_Highlight.bmp", "MousePointerComputer.bmp",
    "MousePointerComputer1.bmp", "MousePointerComputer2.bmp", "MousePointerComputer3.bmp",
    "MousePointerComputer4.bmp", "MousePointerComputer5.bmp", "MousePointerComputer6.bmp",
    "MousePointerComputer7.bmp", "MousePointerComputer8.bmp",
};
// Repeated names keep the index in step with pointerTextures. If they are loaded through
// loadTextureFromPack while sharing is on, the repeats reuse one texture, but each is still
// charged to the asset budget.
const char* const pointerMasks[pointerVariantCount] = {
    "MousePointerMask.bmp", "MousePointerMask.bmp", "MousePointerComputerMask.bmp",
    "MousePointerComputerMask.bmp", "MousePointerComputerMask.bmp", "MousePointerComputerMask.bmp",
    "MousePointerComputerMask.bmp", "MousePointerComputerMask.bmp", "MousePointerComputerMask.bmp",
    "MousePointerComputerMask.bmp", "MousePointerComputerMask.bmp",
};

const char* const selectionTextures[2] = {"SelectionSquare.bmp", "SelectionSquare_Done.bmp"};
const char* const menuTextures[2] = {"TitleBarMenu1.bmp", "TitleBarMenu2.bmp"};
const char* const menuMasks[2] = {"TitleBarMenuShadow1.bmp", "TitleBarMenuShadow2.bmp"};

// None of these is the model's own Clock.bmp, so every panel needs its texture replaced.
const char* const clockPanelTextures[clockPanelCount] = {
    "ClockTime.bmp", "ClockCaptures.bmp", "ClockMoves.bmp", "ClockBottom.bmp",
};
const char* const clockPanelMasks[clockPanelCount] = {
    "ClockTimeMask.bmp", "ClockCapturesMask.bmp", "ClockMovesMask.bmp", "ClockBottomMask.bmp",
};
// Same panel order again: index 1 gives ClockCaptures.bmp, ClockCapturesMask.bmp and
// ClockCapturesShadowMask.bmp.
const char* const clockShadowMasks[clockPanelCount] = {
    "ClockTimeShadowMask.bmp", "ClockCapturesShadowMask.bmp", "ClockMovesShadowMask.bmp",
    "ClockBottomShadowMask.bmp",
};

// Entries 1 to 5 name one texture; those levels differ only through the masks at the same index.
const char* const playerDescriptionTextures[6] = {
    "PlayerDescriptions.bmp", "PlayerDescriptionsCPU1.bmp", "PlayerDescriptionsCPU1.bmp",
    "PlayerDescriptionsCPU1.bmp", "PlayerDescriptionsCPU1.bmp", "PlayerDescriptionsCPU1.bmp",
};
const char* const playerDescriptionMasks[6] = {
    "PlayerDescriptionsMask.bmp", "PlayerDescriptionsCPU1Mask.bmp", "PlayerDescriptionsCPU2Mask.bmp",
    "PlayerDescriptionsCPU3Mask.bmp", "PlayerDescriptionsCPU4Mask.bmp", "PlayerDescriptionsCPU5Mask.bmp",
};
const char* const playerMasks[6] = {
    "PlayersMask.bmp", "PlayersComputerMask1.bmp", "PlayersComputerMask2.bmp",
    "PlayersComputerMask3.bmp", "PlayersComputerMask4.bmp", "PlayersComputerMask5.bmp",
};

const char* const playerButtonHighlightTextures[2] = {"HighlightPlayerButton.bmp", "HighlightPlayerButtonNot.bmp"};
const char* const startGameTextures[2] = {"StartThisGame.bmp", "StartThisGameOn.bmp"};

// There is no king, so each side takes five entries and black is white plus 5: knight 2 and 7. The
// model's own name is entry 4, the white queen.
const char* const capturedPieceMasks[capturedPieceCount] = {
    "CapturePiecesWP.bmp", "CapturePiecesWR.bmp", "CapturePiecesWN.bmp", "CapturePiecesWB.bmp",
    "CapturePiecesWQ.bmp", "CapturePiecesBP.bmp", "CapturePiecesBR.bmp", "CapturePiecesBN.bmp",
    "CapturePiecesBB.bmp", "CapturePiecesBQ.bmp",
};
