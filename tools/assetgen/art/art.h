#pragma once
#include <vector>

#include "pack_writer.h"

// The families of the default asset set. Each appends its entries to the pack; assetgen
// calls them in the order of assetFamilies, and the pack's bytes depend on that order.

// The board and its six textures, the six piece models with their twelve set textures and
// the shadow texture, the board shadow, the square, highlight and selection markers, the
// background gradient and the promotion panel (board_and_pieces.cpp).
void addBoardAndPieceAssets(std::vector<PackSource>& entries);

// The overlay: the five families below, in this order (overlay.cpp).
void addOverlayAssets(std::vector<PackSource>& entries);
void addMenuBarAssets(std::vector<PackSource>& entries);     // overlay_menu.cpp
void addInfoWindowAssets(std::vector<PackSource>& entries);  // overlay_windows.cpp
void addCardAssets(std::vector<PackSource>& entries);        // overlay_cards.cpp
void addFlatPieceAssets(std::vector<PackSource>& entries);   // flat_pieces.cpp
void addPointerAssets(std::vector<PackSource>& entries);     // pointer.cpp

// "Font0.bmp" (mask sheet), "Font1.bmp" and "Font2.bmp" (colour sheets) (font_sheets.cpp).
void addFontSheets(std::vector<PackSource>& entries);
// The 21 sound effects (sounds.cpp).
void addSoundAssets(std::vector<PackSource>& entries);

using AssetFamily = void (*)(std::vector<PackSource>& entries);
constexpr AssetFamily assetFamilies[] = {addBoardAndPieceAssets, addOverlayAssets, addFontSheets, addSoundAssets};
