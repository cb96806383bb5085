// assetgen OUTPUT: generates the default asset set and writes it as an asset pack.
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "art/art3d.h"
#include "pack_writer.h"
#if __has_include("art/art2d.h")
#include "art/art2d.h"
#define ASSETGEN_HAVE_ART2D 1
#endif

namespace {

std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

}  // namespace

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

    // The game takes the first of two entries whose names differ only in letter case, so a
    // duplicate would silently hide an asset.
    std::set<std::string> seen;
    for (const PackSource& e : entries) {
        if (!seen.insert(lowerAscii(e.name)).second) {
            std::fprintf(stderr, "assetgen: duplicate entry %s\n", e.name.c_str());
            return 1;
        }
    }
    std::string error;
    if (!writePackFile(argv[1], entries, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
