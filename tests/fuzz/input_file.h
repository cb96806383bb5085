#pragma once
// Fuzz targets whose code under test reads a file by name: each input is written to a file of
// the process's own (parallel fuzz jobs must not share one).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include "support/temp_path.h"

inline std::string fuzzInputPath(const char* stem) {
    return tempRoot() + "/orvane_fuzz_" + std::string(stem) + "_" + std::to_string(getpid()) + ".cfg";
}

// False when the file could not be written whole.
inline bool writeFuzzInput(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    return written;
}
