/*
 * Appends the overlay's assets to the caller's list, group by group.
 */
#include "art/art.h"

void addOverlayAssets(std::vector<PackSource>& entries) {
    addMenuBarAssets(entries);
    addInfoWindowAssets(entries);
    addCardAssets(entries);
    addFlatPieceAssets(entries);
    addPointerAssets(entries);
}
