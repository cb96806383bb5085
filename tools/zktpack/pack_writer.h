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

// The pack's bytes; false (with a reason) when a name is empty, too long or contains a NUL.
bool buildPack(const std::vector<PackSource>& entries, std::vector<uint8_t>& pack, std::string& error);
bool writePackFile(const std::string& path, const std::vector<PackSource>& entries, std::string& error);
