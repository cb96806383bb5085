#pragma once
// Little-endian fields of the files the tests read back (BMP, WAV, packs).
#include <cstddef>
#include <cstdint>
#include <vector>

inline uint32_t readLe32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

inline uint16_t readLe16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
