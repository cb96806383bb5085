// zktpack's pack building. The input is split into entries (a name length byte, the name, a
// data length byte, the data); a pack is built from them in memory and from files. Both
// builds refuse or make the same bytes; a built pack reads back every entry by its name, and
// a refusal has a reason the names give.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "pack_writer.h"
#include "platform/ascii_case.h"
#include "support/temp_path.h"

namespace {
std::string folder;

std::vector<PackSource> splitEntries(const uint8_t* data, size_t size) {
    std::vector<PackSource> entries;
    size_t at = 0;
    while (at < size && entries.size() < 64) {
        size_t nameLength = data[at++];
        if (nameLength > size - at) nameLength = size - at;
        PackSource entry;
        entry.name.assign(reinterpret_cast<const char*>(data + at), nameLength);
        at += nameLength;
        size_t dataLength = at < size ? data[at++] : 0;
        if (dataLength > size - at) dataLength = size - at;
        entry.data.assign(data + at, data + at + dataLength);
        at += dataLength;
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool namesAcceptable(const std::vector<PackSource>& entries) {
    if (entries.size() > maxPackEntries) return false;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        if (name.empty() || name.size() > 255 || name.find('\0') != std::string::npos) return false;
        for (size_t j = 0; j < i; ++j)
            if (equalsIgnoringAsciiCase(entries[j].name, name)) return false;
    }
    return true;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    uint8_t buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = makeTempFolder("orvane_fuzz_pack_writer_");
    if (folder.empty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<PackSource> entries = splitEntries(data, size);
    std::vector<uint8_t> pack;
    std::string error;
    const bool built = buildPack(entries, pack, error);
    if (built != namesAcceptable(entries) || (!built && error.empty())) std::abort();

    // The same entries from files, as zktpack create makes them.
    std::vector<PackFileSource> inputs;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string path = folder + "/" + std::to_string(i);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return 0;
        std::fwrite(entries[i].data.data(), 1, entries[i].data.size(), file);
        std::fclose(file);
        inputs.push_back({entries[i].name, path});
    }
    const std::string out = folder + "/pack.zkt";
    std::string fileError;
    const bool fromFiles = writePackFromFiles(out, inputs, fileError);
    if (fromFiles != (built && !entries.empty())) std::abort();
    if (fromFiles && readFile(out) != pack) std::abort();
    std::remove(out.c_str());
    if (!built || pack.empty()) return 0;

    std::FILE* file = fmemopen(pack.data(), pack.size(), "rb");
    if (!file) return 0;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    if (!readPackDirectory(directory, file, count) || count != entries.size()) std::abort();
    for (const PackSource& entry : entries) {
        std::vector<uint8_t> read;
        if (!readPackEntry(foldedAsciiCase(entry.name).c_str(), file, directory, count, read) || read != entry.data)
            std::abort();
    }
    std::free(directory);
    std::fclose(file);
    return 0;
}
