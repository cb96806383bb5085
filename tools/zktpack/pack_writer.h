#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds asset packs: the data of every entry back to back, then the 264-byte records,
// then the entry count.
struct PackSource {
    std::string name;           // stored name, at most 255 bytes
    std::vector<uint8_t> data;
};

// An entry whose data is a file, copied into the pack without being held in memory.
struct PackFileSource {
    std::string name;
    std::string path;
};

// The most one entry can hold: its size is stored in 32 bits.
constexpr uint64_t maxPackEntryBytes = 0xFFFFFFFFu;

// The names of a pack, checked before anything is built: each 1 to 255 bytes without NUL,
// at most maxPackEntries of them (what the reader takes), and no two equal when A-Z are
// folded, since lookups fold them and the second entry could never be found. False with
// the reason.
bool checkPackNames(const std::vector<std::string>& names, std::string& error);

// The pack's bytes; false (with a reason) for names checkPackNames refuses or data over
// maxPackEntryBytes.
bool buildPack(const std::vector<PackSource>& entries, std::vector<uint8_t>& pack, std::string& error);
bool writePackFile(const std::string& path, const std::vector<PackSource>& entries, std::string& error);

// A pack made of files. Everything is checked before the pack is created: at least one
// input, the names, and each input a regular file of at most maxPackEntryBytes (by its size,
// before it is read). The data is then copied in small pieces, so the memory used does not
// grow with the inputs; a file whose size changes meanwhile fails the build.
bool writePackFromFiles(const std::string& path, const std::vector<PackFileSource>& inputs, std::string& error);
