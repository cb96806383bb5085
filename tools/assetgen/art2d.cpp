#include "art2d.h"

// Entry points of the two-dimensional generators; each part lives in its own file.
void addOverlayAssets(std::vector<PackSource>& entries) { (void)entries; }
void addFontSheets(std::vector<PackSource>& entries) { (void)entries; }
void addSoundAssets(std::vector<PackSource>& entries) { (void)entries; }
