#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

// One directory record of the asset pack, exactly as stored (264 bytes).
struct PackEntry {
    char name[256];     // NUL-terminated
    uint8_t unused[4];  // not interpreted
    uint8_t size[4];    // little-endian length of the entry's data
};
static_assert(sizeof(PackEntry) == 264, "pack records are 264 bytes");

constexpr int32_t packEntryNotFound = -1;

// A pack lists at most this many entries. The game asks for a few hundred names; a directory
// of millions of records would cost gigabytes before the first lookup.
constexpr uint32_t maxPackEntries = 16384;

uint32_t packEntrySize(const PackEntry& entry);

// Reads the directory from the end of the pack into directory, resizing the previous array
// (or a null one), and indexes it for the lookups. A trailer or directory that does not fit
// the file, more than maxPackEntries records (reported on stderr), a name without its NUL,
// or entry sizes that do not add up exactly to the bytes before the directory (reported on
// stderr) are refused: the result is false, the directory is freed and the count is 0.
bool readPackDirectory(PackEntry*& directory, std::FILE* packFile, uint32_t& entryCount);

// Index of the first entry with this name (A-Z compared without case), the file positioned
// at its data; or packEntryNotFound. Lookups go through an index of the directory built by
// readPackDirectory (or at the first lookup in a directory it did not read), so a directory
// must change only through readPackDirectory.
int32_t findPackEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);

// The same lookup without touching the file: the entry's index, and where its data starts.
// Safe on any thread, as it neither moves nor reads the file.
int32_t locatePackEntry(const char* name, const PackEntry* directory, uint32_t entryCount, uint64_t& dataOffset);

// Reads size bytes at offset without moving the file position (pread on its descriptor), so
// a loader on another thread may read the pack while the main thread reads it too. A stream
// without a descriptor is read through the stream, on one thread only.
bool readPackBytesAt(std::FILE* packFile, uint64_t offset, void* out, size_t size);

// The whole data of the named entry; false when it is not in the pack or cannot be read.
bool readPackEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                   std::vector<uint8_t>& data);

// The same for loaders that bound what they read: an entry larger than maxSize is not read
// at all (tooLarge, data empty).
enum class PackRead { ok, missing, tooLarge, unreadable };
PackRead readPackEntryUpTo(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                           uint32_t maxSize, std::vector<uint8_t>& data);

// Pack names compare equal when they match byte for byte, folding only A-Z.
bool packNamesEqual(const char* a, const char* b);
