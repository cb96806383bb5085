// assetgen OUTPUT: generates the default asset set and writes it as an asset pack.
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/art.h"
#include "pack_writer.h"

namespace {

std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

// The game takes the first of two entries whose names differ only in letter case, so a
// duplicate would silently hide an asset.
void refuseDuplicateNames(const std::vector<PackSource>& entries) {
    std::set<std::string> seen;
    for (const PackSource& e : entries) {
        if (!seen.insert(lowerAscii(e.name)).second) throw std::runtime_error("duplicate entry " + e.name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT.ZKT\n");
        return 2;
    }
    try {
        std::vector<PackSource> entries;
        for (AssetFamily add : assetFamilies) add(entries);
        refuseDuplicateNames(entries);
        std::string error;
        if (!writePackFile(argv[1], entries, error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
