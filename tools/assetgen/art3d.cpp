#include "art3d.h"

void addBoardAndPieceAssets(std::vector<PackSource>& entries) {
    // Filled in by the board, piece and marker generators as they are written.
    (void)entries;
}
