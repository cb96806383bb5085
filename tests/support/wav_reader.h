#pragma once
// A strict reader for 16-bit PCM WAV files, for the tests: the chunk sizes must agree with the
// file and the format fields with each other, so a test that decodes a file also proves it is
// well formed.
#include <cstdint>
#include <string>
#include <vector>

#include "support/little_endian.h"

struct DecodedWav {
    uint32_t rate = 0;
    uint16_t channels = 0, bits = 0;
    std::vector<int16_t> samples;  // interleaved when there are two channels
};

// Empty: decoded. Otherwise the reason it was refused.
inline std::string decodeWav(const std::vector<uint8_t>& b, DecodedWav& out) {
    if (b.size() < 12) return "too short";
    if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return "not RIFF WAVE";
    if (readLe32(b, 4) != b.size() - 8) return "RIFF size differs from the file";
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const uint32_t size = readLe32(b, at + 4);
        if (at + 8 + size > b.size()) return "chunk " + id + " runs past the end";
        if (id == "fmt ") {
            if (size < 16) return "short fmt chunk";
            if (readLe16(b, at + 8) != 1) return "not PCM";
            out.channels = readLe16(b, at + 10);
            out.rate = readLe32(b, at + 12);
            out.bits = readLe16(b, at + 22);
            if (out.bits != 16) return "not 16 bits per sample";
            if (out.channels == 0) return "no channels";
            if (readLe32(b, at + 16) != out.rate * out.channels * 2u) return "byte rate differs from the format";
            if (readLe16(b, at + 20) != out.channels * 2u) return "block align differs from the format";
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return "data before fmt";
            if (size % 2 != 0) return "odd data chunk";
            for (size_t i = 0; i < size; i += 2) out.samples.push_back(int16_t(readLe16(b, at + 8 + i)));
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) return "no fmt chunk";
    return out.samples.empty() ? "no samples" : "";
}
