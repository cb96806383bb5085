#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

// The bytes in a temporary file (gone when closed), positioned at its start; null when no
// file could be made.
inline std::FILE* tempFileWith(const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}
