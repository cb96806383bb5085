#pragma once
#include <vector>

#include "pack_writer.h"

// The overlay generators, one file each.
void addMenuBarAssets(std::vector<PackSource>& entries);     // overlay_menu.cpp
void addInfoWindowAssets(std::vector<PackSource>& entries);  // overlay_windows.cpp
void addCardAssets(std::vector<PackSource>& entries);        // overlay_cards.cpp
void addFlatPieceAssets(std::vector<PackSource>& entries);   // flat_pieces.cpp
void addPointerAssets(std::vector<PackSource>& entries);     // pointer.cpp
