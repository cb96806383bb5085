#include "pack_writer.h"

#include <cstdio>
#include <cstring>

#include "assets/pack.h"

namespace {
void appendLittleEndian32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
}  // namespace

bool buildPack(const std::vector<PackSource>& entries, std::vector<uint8_t>& pack, std::string& error) {
    pack.clear();
    for (const PackSource& entry : entries) {
        if (entry.name.empty() || entry.name.size() > 255 || entry.name.find('\0') != std::string::npos) {
            error = "entry name \"" + entry.name + "\" must be 1 to 255 bytes without NUL";
            return false;
        }
        if (entry.data.size() > 0xFFFFFFFFu) {
            error = "entry \"" + entry.name + "\" is larger than 4 GiB";
            return false;
        }
        pack.insert(pack.end(), entry.data.begin(), entry.data.end());
    }
    for (const PackSource& entry : entries) {
        uint8_t name[256] = {};
        std::memcpy(name, entry.name.data(), entry.name.size());
        pack.insert(pack.end(), name, name + sizeof name);
        appendLittleEndian32(pack, 0);
        appendLittleEndian32(pack, static_cast<uint32_t>(entry.data.size()));
    }
    appendLittleEndian32(pack, static_cast<uint32_t>(entries.size()));
    return true;
}

bool writePackFile(const std::string& path, const std::vector<PackSource>& entries, std::string& error) {
    std::vector<uint8_t> pack;
    if (!buildPack(entries, pack, error)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    bool written = std::fwrite(pack.data(), 1, pack.size(), file) == pack.size();
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
