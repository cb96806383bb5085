// assetgen OUTPUT: generates the default asset set and writes it as an asset pack.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/art.h"
#include "pack_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT.ZKT\n");
        return 2;
    }
    try {
        std::vector<PackSource> entries;
        for (AssetFamily add : assetFamilies) add(entries);
        // The writer refuses names that differ only in letter case: the game takes the first
        // of them, so a duplicate would silently hide an asset.
        std::string error;
        if (!writePackFile(argv[1], entries, error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
