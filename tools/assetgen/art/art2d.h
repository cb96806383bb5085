#pragma once
#include <vector>

#include "pack_writer.h"

// The two-dimensional part of the default asset set.

// Menu bar, title buttons, menu panels and highlight, information windows with their
// shadows, captured-piece icons, the setup card with its buttons, pictures and
// descriptions, the opening card, the flat pieces and the mouse pointers: models and
// bitmaps.
void addOverlayAssets(std::vector<PackSource>& entries);
// "Font0.bmp" (mask sheet), "Font1.bmp" and "Font2.bmp" (colour sheets).
void addFontSheets(std::vector<PackSource>& entries);
// The 21 sound effects.
void addSoundAssets(std::vector<PackSource>& entries);
