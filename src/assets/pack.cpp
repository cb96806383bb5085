#include "assets/pack.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr uint64_t recordSize = sizeof(PackEntry);

char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool fileSize(std::FILE* file, uint64_t& size) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    long end = std::ftell(file);
    if (end < 0) return false;
    size = static_cast<uint64_t>(end);
    return true;
}

void dropDirectory(PackEntry*& directory, uint32_t& entryCount) {
    std::free(directory);
    directory = nullptr;
    entryCount = 0;
}
}  // namespace

uint32_t packEntrySize(const PackEntry& entry) {
    return static_cast<uint32_t>(entry.size[0]) | static_cast<uint32_t>(entry.size[1]) << 8 |
           static_cast<uint32_t>(entry.size[2]) << 16 | static_cast<uint32_t>(entry.size[3]) << 24;
}

bool packNamesEqual(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (foldCase(*a) != foldCase(*b)) return false;
        if (*a == '\0') return true;
    }
}

bool readPackDirectory(PackEntry*& directory, std::FILE* packFile, uint32_t& entryCount) {
    uint64_t size = 0;
    if (!packFile || !fileSize(packFile, size) || size < 4) {
        dropDirectory(directory, entryCount);
        return false;
    }
    uint8_t countBytes[4];
    if (std::fseek(packFile, -4, SEEK_END) != 0 || std::fread(countBytes, 1, 4, packFile) != 4) {
        dropDirectory(directory, entryCount);
        return false;
    }
    uint64_t count = static_cast<uint64_t>(countBytes[0]) | static_cast<uint64_t>(countBytes[1]) << 8 |
                     static_cast<uint64_t>(countBytes[2]) << 16 | static_cast<uint64_t>(countBytes[3]) << 24;
    if (count * recordSize > size - 4) {
        dropDirectory(directory, entryCount);
        return false;
    }
    uint64_t directoryStart = size - 4 - count * recordSize;

    // At least one byte, so that an empty directory is still a valid array.
    void* resized = std::realloc(directory, count == 0 ? 1 : count * recordSize);
    if (!resized) {
        dropDirectory(directory, entryCount);
        return false;
    }
    directory = static_cast<PackEntry*>(resized);

    if (std::fseek(packFile, static_cast<long>(directoryStart), SEEK_SET) != 0) {
        dropDirectory(directory, entryCount);
        return false;
    }
    uint64_t dataTotal = 0;
    for (uint64_t i = 0; i < count; ++i) {
        PackEntry& entry = directory[i];
        if (std::fread(&entry, recordSize, 1, packFile) != 1 || std::memchr(entry.name, '\0', sizeof entry.name) == nullptr) {
            dropDirectory(directory, entryCount);
            return false;
        }
        dataTotal += packEntrySize(entry);
        if (dataTotal > directoryStart) {
            dropDirectory(directory, entryCount);
            return false;
        }
    }
    entryCount = static_cast<uint32_t>(count);
    return true;
}

int32_t findPackEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    if (!packFile || !directory || std::fseek(packFile, 0, SEEK_SET) != 0) return packEntryNotFound;
    for (uint32_t i = 0; i < entryCount; ++i) {
        if (packNamesEqual(name, directory[i].name)) return static_cast<int32_t>(i);
        if (std::fseek(packFile, static_cast<long>(packEntrySize(directory[i])), SEEK_CUR) != 0) return packEntryNotFound;
    }
    return packEntryNotFound;
}

bool readPackEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                   std::vector<uint8_t>& data) {
    int32_t index = findPackEntry(name, packFile, directory, entryCount);
    if (index == packEntryNotFound) return false;
    data.assign(packEntrySize(directory[index]), 0);
    if (data.empty()) return true;
    return std::fread(data.data(), 1, data.size(), packFile) == data.size();
}
