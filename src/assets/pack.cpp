/*
 * Finds and reads named entries of a pack whose data blocks lie back to back, followed by
 * fixed-size records and a four-byte record count, so parsing starts from the end.
 * readPackDirectory checks the records and fills a shared, mutex-guarded index of folded names and
 * data offsets; lookups go through that index and rebuild it when handed another directory.
 * findPackEntry leaves the stream at the entry's data for readPackEntryUpTo to read, while
 * locatePackEntry returns an offset that readPackBytesAt can take, leaving the stream's position
 * as it was.
 */
#include "assets/pack.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/ascii_case.h"

namespace {
constexpr uint64_t recordSize = sizeof(PackEntry);

// Leaves the stream at its end, so the caller must seek before it reads.
bool fileSize(std::FILE* file, uint64_t& size) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    long end = std::ftell(file);
    if (end < 0) return false;
    size = static_cast<uint64_t>(end);
    return true;
}

// Where each entry's data starts and the first entry of each folded name, made once per
// directory so that a lookup costs a hash and one seek, not a pass over every record.
struct PackIndex {
    const PackEntry* directory = nullptr;
    uint32_t count = 0;
    std::vector<uint64_t> dataOffsets;
    std::unordered_map<std::string, uint32_t> firstEntryByName;
};
PackIndex packIndex;
std::mutex packIndexMutex;  // lookups are made on the main thread; this only keeps the index whole

// Both callers hold packIndexMutex. An entry's offset is the sum of the sizes before it: sizes
// 100, 50 and 30 give offsets 0, 100 and 150. The sum is 64-bit because several 32-bit sizes
// together can exceed 32 bits.
void buildPackIndex(const PackEntry* directory, uint32_t count) {
    packIndex = PackIndex{};
    packIndex.directory = directory;
    packIndex.count = count;
    packIndex.dataOffsets.resize(count);
    packIndex.firstEntryByName.reserve(count);
    uint64_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        packIndex.dataOffsets[i] = offset;
        offset += packEntrySize(directory[i]);
        // emplace keeps the entry already there: the first of equal names wins.
        packIndex.firstEntryByName.emplace(foldedAsciiCase(directory[i].name), i);
    }
}

void dropDirectory(PackEntry*& directory, uint32_t& entryCount) {
    {
        std::lock_guard<std::mutex> lock(packIndexMutex);
        // The index must go before the memory does: it is recognised by address, and a later
        // directory allocated at the same address could otherwise be taken for this one.
        if (packIndex.directory == directory) packIndex = PackIndex{};
    }
    std::free(directory);
    directory = nullptr;
    entryCount = 0;
}
}  // namespace

uint32_t packEntrySize(const PackEntry& entry) {
    // The casts come before the shifts because a uint8_t promotes to int, where a high byte of
    // 0x80 or more shifted by 24 would reach the sign bit. Bytes 10 27 00 00 (hex) give 0x2710, or
    // 10000.
    return static_cast<uint32_t>(entry.size[0]) | static_cast<uint32_t>(entry.size[1]) << 8 |
           static_cast<uint32_t>(entry.size[2]) << 16 | static_cast<uint32_t>(entry.size[3]) << 24;
}

bool packNamesEqual(const char* a, const char* b) { return equalsIgnoringAsciiCase(a, b); }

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
    if (count > maxPackEntries) {
        std::fprintf(stderr, "The pack's directory lists %llu entries, more than the %u a pack may hold.\n",
                     static_cast<unsigned long long>(count), maxPackEntries);
        dropDirectory(directory, entryCount);
        return false;
    }
    // Neither side can wrap: count is at most maxPackEntries here and size at least 4. With size
    // 1000 and count 2 the records take 528 bytes and start at 1000 - 4 - 528 = 468, so the entry
    // sizes must add up to 468.
    if (count * recordSize > size - 4) {
        dropDirectory(directory, entryCount);
        return false;
    }
    uint64_t directoryStart = size - 4 - count * recordSize;

    // At least one byte, so that an empty directory is still a valid array.
    void* resized = std::realloc(directory, count == 0 ? 1 : count * recordSize);
    // A failed realloc leaves the old block allocated and directory unchanged, so dropDirectory
    // still has to free it.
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
        // Checked after each record, so that reading stops at the first one whose data would run
        // into the directory.
        if (dataTotal > directoryStart) {
            dropDirectory(directory, entryCount);
            return false;
        }
    }
    // The entries lie back to back before the directory, so their sizes account for every byte
    // there. Fewer means a pack cut short or a changed size: a cut that happens to end on zero
    // bytes would otherwise read as a smaller, valid pack.
    if (dataTotal != directoryStart) {
        std::fprintf(stderr, "The pack's entries hold %llu bytes, but %llu bytes lie before its directory.\n",
                     static_cast<unsigned long long>(dataTotal), static_cast<unsigned long long>(directoryStart));
        dropDirectory(directory, entryCount);
        return false;
    }
    entryCount = static_cast<uint32_t>(count);
    std::lock_guard<std::mutex> lock(packIndexMutex);
    buildPackIndex(directory, entryCount);
    return true;
}

int32_t findPackEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    if (!packFile) return packEntryNotFound;
    uint64_t dataOffset = 0;
    const int32_t index = locatePackEntry(name, directory, entryCount, dataOffset);
    if (index == packEntryNotFound) return packEntryNotFound;
    if (std::fseek(packFile, static_cast<long>(dataOffset), SEEK_SET) != 0) return packEntryNotFound;
    return index;
}

int32_t locatePackEntry(const char* name, const PackEntry* directory, uint32_t entryCount, uint64_t& dataOffset) {
    if (!name || !directory) return packEntryNotFound;
    std::lock_guard<std::mutex> lock(packIndexMutex);
    // Address and count together identify the indexed directory, so using two directories in turn
    // rebuilds the index at each switch.
    if (packIndex.directory != directory || packIndex.count != entryCount) buildPackIndex(directory, entryCount);
    auto found = packIndex.firstEntryByName.find(foldedAsciiCase(name));
    if (found == packIndex.firstEntryByName.end()) return packEntryNotFound;
    dataOffset = packIndex.dataOffsets[found->second];
    return static_cast<int32_t>(found->second);
}

bool readPackBytesAt(std::FILE* packFile, uint64_t offset, void* out, size_t size) {
    if (!packFile) return false;
    const int fd = fileno(packFile);
    if (fd < 0) {
        // A stream with no descriptor (one in memory) is read through the stream, its position
        // put back afterwards; such a pack is only ever read from one thread.
        if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return false;
        // The stream lock is held over the whole seek, read and seek back, so that a stdio call on
        // another thread cannot move the position between them.
        flockfile(packFile);
        const off_t position = ftello(packFile);
        const bool read = position >= 0 && fseeko(packFile, static_cast<off_t>(offset), SEEK_SET) == 0 &&
                          std::fread(out, 1, size, packFile) == size;
        if (position >= 0) fseeko(packFile, position, SEEK_SET);
        funlockfile(packFile);
        return read;
    }
    auto* to = static_cast<uint8_t*>(out);
    while (size > 0) {
        if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return false;
        const ssize_t got = pread(fd, to, size, static_cast<off_t>(offset));
        // pread may return fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is retried; 0 means the file ended before size bytes were read, and
        // counts as failure.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        offset += static_cast<uint64_t>(got);
        size -= static_cast<size_t>(got);
    }
    return true;
}

PackRead readPackEntryUpTo(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                           uint32_t maxSize, std::vector<uint8_t>& data) {
    data.clear();
    int32_t index = findPackEntry(name, packFile, directory, entryCount);
    if (index == packEntryNotFound) return PackRead::missing;
    const uint32_t size = packEntrySize(directory[index]);
    if (size > maxSize) return PackRead::tooLarge;
    data.assign(size, 0);
    if (data.empty()) return PackRead::ok;
    // Reads from the position findPackEntry set. After a short read data keeps its full length,
    // the unread part still zero, so only the result tells it from a complete entry.
    return std::fread(data.data(), 1, data.size(), packFile) == data.size() ? PackRead::ok : PackRead::unreadable;
}

bool readPackEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                   std::vector<uint8_t>& data) {
    // No 32-bit size exceeds UINT32_MAX, so tooLarge cannot come back here.
    return readPackEntryUpTo(name, packFile, directory, entryCount, UINT32_MAX, data) == PackRead::ok;
}
