// The pack reader on arbitrary files: the directory is refused or every entry it lists lies
// inside the file, and lookups never read past it.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    if (readPackDirectory(directory, file, count)) {
        uint64_t total = 0;
        for (uint32_t i = 0; i < count; ++i) total += packEntrySize(directory[i]);
        if (total + 4 + uint64_t(count) * sizeof(PackEntry) > size) std::abort();
        std::vector<uint8_t> entry;
        for (uint32_t i = 0; i < count && i < 8; ++i) {
            if (!readPackEntry(directory[i].name, file, directory, count, entry)) std::abort();
        }
        readPackEntry("Missing.bmp", file, directory, count, entry);
    }
    std::free(directory);
    std::fclose(file);
    return 0;
}
