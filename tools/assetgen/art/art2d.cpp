/*
 * Appends the overlay's asset families; the call order sets their pack order.
 */
#include "art/art2d.h"

#include "art/art2d_parts.h"

void addOverlayAssets(std::vector<PackSource>& entries) {
    addMenuBarAssets(entries);
    addInfoWindowAssets(entries);
    addCardAssets(entries);
    addFlatPieceAssets(entries);
    addPointerAssets(entries);
}
