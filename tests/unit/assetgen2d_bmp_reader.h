#pragma once
// A strict reader for the generator's 24-bit BMP files, for the tests: every header field the
// game relies on is checked, and pixels come back as RGB rows from the top.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct DecodedBmp {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows from the top
    const uint8_t* pixel(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

inline uint32_t readLe32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

inline uint16_t readLe16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Empty error: decoded. Otherwise the reason.
inline std::string decodeBmp(const std::vector<uint8_t>& b, DecodedBmp& out) {
    if (b.size() < 54) return "shorter than the headers";
    if (b[0] != 'B' || b[1] != 'M') return "no BM signature";
    if (readLe32(b, 2) != b.size()) return "file size field differs from the size";
    const uint32_t offset = readLe32(b, 10);
    const int32_t w = int32_t(readLe32(b, 18)), h = int32_t(readLe32(b, 22));
    if (readLe16(b, 28) != 24) return "not 24 bits per pixel";
    if (readLe32(b, 30) != 0) return "compressed";
    if (w <= 0 || h <= 0) return "not a positive size";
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

inline bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
