#pragma once
// Strict readers for the generator's 24-bit BMP and 16-bit PCM WAV files, for the tests:
// every header field the game relies on is checked and every size must agree with the file.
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
    if (offset < 54) return "pixel data overlaps the headers";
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

struct Pcm {
    uint32_t rate = 0;
    uint16_t channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Empty error: parsed (RIFF/WAVE, a PCM "fmt " chunk before a non-empty "data" chunk of
// whole 16-bit samples). Otherwise the reason.
inline std::string parseWav(const std::vector<uint8_t>& b, Pcm& out) {
    if (b.size() < 44) return "too short";
    if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return "not RIFF WAVE";
    if (readLe32(b, 4) != b.size() - 8) return "RIFF size differs from the file";
    size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const uint32_t size = readLe32(b, at + 4);
        if (at + 8 + size > b.size()) return "chunk " + id + " runs past the end";
        if (id == "fmt ") {
            if (size < 16 || readLe16(b, at + 8) != 1) return "not PCM";
            out.channels = readLe16(b, at + 10);
            out.rate = readLe32(b, at + 12);
            out.bits = readLe16(b, at + 22);
            if (readLe32(b, at + 16) != out.rate * out.channels * out.bits / 8) return "byte rate";
            if (readLe16(b, at + 20) != out.channels * out.bits / 8) return "block align";
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return "data before fmt";
            if (size % 2 != 0) return "odd data chunk";
            for (size_t i = 0; i + 1 < size; i += 2) out.samples.push_back(int16_t(readLe16(b, at + 8 + i)));
        }
        at += 8 + size + (size & 1);
    }
    return haveFormat && !out.samples.empty() ? "" : "no samples";
}
