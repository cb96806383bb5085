// The settings tool's reading of a stored "ZKT.cfg" over the values it detected: each field
// the file holds replaces exactly its value, the others keep theirs, and writing the values
// back stores the bytes that were read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/config_logic.h"
#include "fuzz/input_file.h"
#include "shell/settings_file.h"

namespace {
std::string path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    path = fuzzInputPath("config");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!writeFuzzInput(path, data, size)) return 0;

    ConfigValues detected;
    detectDesktopMode({1280, 1024, 32, 85}, detected);
    ConfigValues values = detected;
    const int fields = readStoredValues(path.c_str(), values);
    const int expected = size >= 14 ? 5 : size >= 10 ? 4 : size >= 6 ? 3 : size >= 2 ? 2 : size >= 1 ? 1 : 0;
    if (fields != expected) std::abort();
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, data + at, 4);  // little-endian machine
        return static_cast<int32_t>(v);
    };
    if (values.soundEnabled != (fields >= 1 ? data[0] : detected.soundEnabled)) std::abort();
    if (values.fullScreen != (fields >= 2 ? data[1] : detected.fullScreen)) std::abort();
    if (values.resolutionIndex != (fields >= 3 ? u32(2) : detected.resolutionIndex)) std::abort();
    if (values.colorDepthIndex != (fields >= 4 ? u32(6) : detected.colorDepthIndex)) std::abort();
    if (values.refreshIndex != (fields >= 5 ? u32(10) : detected.refreshIndex)) std::abort();

    if (fields == 5) {
        if (!writeStoredValues(path.c_str(), values)) return 0;
        uint8_t back[15] = {};
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (!in) return 0;
        const size_t got = std::fread(back, 1, sizeof back, in);
        std::fclose(in);
        if (got != 14 || std::memcmp(back, data, 14) != 0) std::abort();
    }
    return 0;
}
