#pragma once
#include "formats/bmp_writer.h"
#include "formats/ms3d_writer.h"

// The board and everything drawn on or around it. The board's top lies at y = 0 with the
// 8 x 8 field from -42 to 42 (squares of 10.5 centred at file x 10.5 - 36.75 and row x 10.5
// - 36.75), a frame out to +-48 and an edge down to y = -3.
constexpr float boardHalfSize = 48.0f;
constexpr float boardThickness = 3.0f;

Ms3dModelData buildBoardModel();         // texture "CanvasBoard.bmp"
Ms3dModelData buildBoardShadowModel();   // masked soft shadow under the board
Ms3dModelData buildSquareModel();        // one square's area, for picking
Ms3dModelData buildHighlightModel();     // a square marked as a move target
Ms3dModelData buildSelectionModel();     // a frame round a square, texture "SelectionSquare.bmp"
Ms3dModelData buildScreenGradientModel();
Ms3dModelData buildPromotionPanelModel();

// Heights above the board at which the markers lie.
constexpr float highlightLift = 0.12f;
constexpr float selectionLift = 0.16f;

// Their pictures (board_pictures.cpp).
RgbImage boardShadowMask();
RgbImage highlightTexture();
RgbImage highlightMask();
// done = false: the selected piece's frame; true: the last move's frame.
RgbImage selectionTexture(bool done);
RgbImage selectionMask();
RgbImage screenGradientTexture();
RgbImage promotionPanelTexture();
