// The texture path from a pack entry to pixels, everything before the upload. The input is
// read two ways: as a whole pack, whose first entries are loaded by name, and as the single
// bitmap entry of a pack made around it. Either way the pixels must be exactly what the
// decoder makes of the entry's bytes read in full, and refusals must match.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/bmp_texture.h"

namespace {
void compareWithWholeEntry(const char* name, std::FILE* file, const PackEntry* directory, uint32_t count) {
    std::vector<uint8_t> entry;
    const bool present = readPackEntry(name, file, directory, count, entry);
    BmpLayout whole, viaPack;
    std::vector<uint8_t> wholeRgb, packRgb;
    const bool wholeOk = present && entry.size() <= maxBitmapFileBytes &&
                         decodeBmpPixels(entry.data(), entry.size(), whole, wholeRgb);
    const bool packOk = loadBmpPixelsFromPack(name, file, directory, count, viaPack, packRgb);
    if (wholeOk != packOk) __builtin_trap();
    if (!packOk) {
        if (!packRgb.empty()) __builtin_trap();
        return;
    }
    if (whole.width != viaPack.width || whole.height != viaPack.height || whole.stride != viaPack.stride ||
        wholeRgb != packRgb)
        __builtin_trap();
}

void loadFromPackBytes(std::vector<uint8_t>& pack, bool everyEntry) {
    std::FILE* file = fmemopen(pack.data(), pack.size(), "rb");
    if (!file) return;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    if (readPackDirectory(directory, file, count)) {
        if (everyEntry) {
            for (uint32_t i = 0; i < count && i < 4; ++i) compareWithWholeEntry(directory[i].name, file, directory, count);
        } else {
            compareWithWholeEntry("texture.BMP", file, directory, count);
        }
    }
    std::free(directory);
    std::fclose(file);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> asPack(data, data + size);
    if (!asPack.empty()) loadFromPackBytes(asPack, true);

    std::vector<uint8_t> wrapped(data, data + size);
    uint8_t record[264] = {};
    std::memcpy(record, "Texture.bmp", 11);
    for (int i = 0; i < 4; ++i) record[260 + i] = static_cast<uint8_t>(size >> (8 * i));
    wrapped.insert(wrapped.end(), record, record + sizeof record);
    const uint8_t one[4] = {1, 0, 0, 0};
    wrapped.insert(wrapped.end(), one, one + 4);
    loadFromPackBytes(wrapped, false);
    return 0;
}
