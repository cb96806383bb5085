// assetgen OUTPUT: generates the default asset set and writes it as an asset pack.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "art3d.h"
#include "pack_writer.h"
#if __has_include("art2d.h")
#include "art2d.h"
#define ASSETGEN_HAVE_ART2D 1
#endif

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT.ZKT\n");
        return 2;
    }
    std::vector<PackSource> entries;
    try {
        addBoardAndPieceAssets(entries);
#ifdef ASSETGEN_HAVE_ART2D
        addOverlayAssets(entries);
        addFontSheets(entries);
        addSoundAssets(entries);
#endif
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }

    // The writer refuses names that differ only in letter case: the game takes the first of
    // them, so a duplicate would silently hide an asset.
    std::string error;
    if (!writePackFile(argv[1], entries, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
