#pragma once
#include <vector>

#include "pack_writer.h"

// The three-dimensional part of the default asset set: the board and its six textures, the
// six piece models with their twelve set textures and the shadow texture, the board shadow,
// the square, highlight and selection markers, the background gradient and the promotion
// panel.
void addBoardAndPieceAssets(std::vector<PackSource>& entries);
