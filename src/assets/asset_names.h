#pragma once

#include "records/view_state.h"  // boardVariantCount

// The names of the asset catalogue: which model file fills each model slot, and the texture
// and alpha-map names that turn one model file into several variants. Every table lists the
// final name of each variant; a variant that keeps its model's own name lists that name, so
// applying old -> new for every entry gives exactly the catalogue's variants.

// The names stored in the model files, which the substitutions look for.
extern const char* const boardTextureOfModel;          // "CanvasBoard.bmp"
extern const char* const pieceTextureOfModel;          // "WhitePiece.bmp"
extern const char* const pieceShadowTexture;           // "Black.bmp"
extern const char* const flatPieceTextureOfModel;      // "2DKingWhite.bmp"
extern const char* const flatPieceMaskOfModel;         // "2DKingMask.bmp"
extern const char* const pointerTextureOfModel;        // "MousePointer.bmp"
extern const char* const pointerMaskOfModel;           // "MousePointerMask.bmp"
extern const char* const selectionTextureOfModel;      // "SelectionSquare.bmp"
extern const char* const menuTextureOfModel;           // "TitleBarMenu1.bmp"
extern const char* const menuMaskOfModel;              // "TitleBarMenuShadow1.bmp"
extern const char* const clockTextureOfModel;          // "Clock.bmp"
extern const char* const clockMaskOfModel;             // "ClockMask.bmp"
extern const char* const clockShadowMaskOfModel;       // "ClockShadowMask.bmp"
extern const char* const descriptionTextureOfModel;    // "PlayerDescriptions.bmp"
extern const char* const descriptionMaskOfModel;       // "PlayerDescriptionsMask.bmp"
extern const char* const playersMaskOfModel;           // "PlayersMask.bmp"
extern const char* const buttonHighlightTextureOfModel; // "HighlightPlayerButton.bmp"
extern const char* const startButtonTextureOfModel;    // "StartThisGame.bmp"
extern const char* const capturedMaskOfModel;          // "CapturePiecesWQ.bmp"

// Model files of the single slots and of the groups made from one file.
extern const char* const aboutModelFile;
extern const char* const boardModelFile;
extern const char* const boardShadowModelFile;
extern const char* const flatPieceModelFile;
extern const char* const pointerModelFile;
extern const char* const squareModelFile;
extern const char* const selectionModelFile;
extern const char* const highlightModelFile;
extern const char* const screenGradientModelFile;
extern const char* const promotionModelFile;
extern const char* const titleBarModelFile;
extern const char* const titleBarShadowModelFile;
extern const char* const titleButtonModelFiles[2];
extern const char* const menuHighlightModelFile;
extern const char* const menuModelFile;
extern const char* const clockModelFile;
extern const char* const clockShadowModelFile;
extern const char* const gameSelectModelFile;
extern const char* const playerDescriptionModelFile;
extern const char* const playersModelFile;
extern const char* const playerButtonHighlightModelFile;
extern const char* const startGameModelFile;
extern const char* const gameSelectShadowModelFile;
extern const char* const capturedPieceModelFile;

// Piece kinds in the order pawn, rook, knight, bishop, queen, king.
constexpr int pieceKindCount = 6;
constexpr int pieceSetCount = 6;
extern const char* const pieceModelFiles[pieceKindCount];
extern const char* const whitePieceTextures[pieceSetCount];
extern const char* const blackPieceTextures[pieceSetCount];

extern const char* const boardTextures[boardVariantCount];

// Indexed by piece index 0..11 ("prnbqkPRNBQK").
extern const char* const flatPieceTextures[12];
extern const char* const flatPieceMasks[12];

// 0 normal, 1 highlighted, 2..10 the nine thinking frames.
constexpr int pointerVariantCount = 11;
extern const char* const pointerTextures[pointerVariantCount];
extern const char* const pointerMasks[pointerVariantCount];

extern const char* const selectionTextures[2];
extern const char* const menuTextures[2];
extern const char* const menuMasks[2];

// Information windows in the order time, captures, moves, bottom.
constexpr int clockPanelCount = 4;
extern const char* const clockPanelTextures[clockPanelCount];
extern const char* const clockPanelMasks[clockPanelCount];
extern const char* const clockShadowMasks[clockPanelCount];

// 0 human, 1..5 computer levels.
extern const char* const playerDescriptionTextures[6];
extern const char* const playerDescriptionMasks[6];
extern const char* const playerMasks[6];

extern const char* const playerButtonHighlightTextures[2];
extern const char* const startGameTextures[2];

// Captured-piece icons 0..9: white pawn, rook, knight, bishop, queen, then black the same.
constexpr int capturedPieceCount = 10;
extern const char* const capturedPieceMasks[capturedPieceCount];
