#pragma once
// A strict reader for 24-bit BMP files, for the tests: every header field the game relies on
// is checked, so a test that decodes a file also proves the game can draw it. Pixels come back
// as RGB rows from the top.
#include <cstdint>
#include <string>
#include <vector>

#include "support/little_endian.h"

struct DecodedBmp {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows from the top
    const uint8_t* pixel(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
    uint32_t colour(int x, int y) const {  // 0xRRGGBB
        const uint8_t* p = pixel(x, y);
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

// Empty: decoded. Otherwise the reason it was refused.
inline std::string decodeBmp(const std::vector<uint8_t>& b, DecodedBmp& out) {
    if (b.size() < 54) return "shorter than the headers";
    if (b[0] != 'B' || b[1] != 'M') return "no BM signature";
    if (readLe32(b, 2) != b.size()) return "file size field differs from the size";
    const uint32_t offset = readLe32(b, 10);
    const int32_t w = int32_t(readLe32(b, 18)), h = int32_t(readLe32(b, 22));
    if (readLe16(b, 28) != 24) return "not 24 bits per pixel";
    if (readLe32(b, 30) != 0) return "compressed";
    if (w <= 0 || h <= 0) return "not a positive size";
    if (offset < 54) return "pixel data overlaps the headers";
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    if (offset + stride * size_t(h) != b.size()) return "pixel data does not end the file";
    out.width = w;
    out.height = h;
    out.rgb.assign(size_t(w) * size_t(h) * 3, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &b[offset + stride * size_t(h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &out.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = row[x * 3 + 2];
            p[1] = row[x * 3 + 1];
            p[2] = row[x * 3];
        }
    }
    return "";
}
