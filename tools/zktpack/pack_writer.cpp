/*
 * Builds packs in two ways that end in the same bytes: buildPack gathers everything in memory,
 * while writePackFromFiles streams its inputs to disk. Both collect names and sizes in entry
 * order, pass them through checkPackNames, emit the data in that order and close with
 * directoryBytes. The order must stay the same in all three places, since the records written here
 * carry no data position.
 */
#include "pack_writer.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "assets/pack.h"
#include "platform/ascii_case.h"

namespace {
void appendLittleEndian32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The directory records and the count that close a pack.
std::vector<uint8_t> directoryBytes(const std::vector<std::string>& names, const std::vector<uint64_t>& sizes) {
    // Relies on checkPackNames having passed: at most 255 bytes fit the zeroed 256-byte field with
    // a closing NUL, and a longer name would overrun it. The sizes must already be within
    // maxPackEntryBytes, or the cast would drop their high bits. Two entries give 2 * 264 + 4 =
    // 532 bytes.
    std::vector<uint8_t> out;
    for (size_t i = 0; i < names.size(); ++i) {
        uint8_t name[256] = {};
        std::memcpy(name, names[i].data(), names[i].size());
        out.insert(out.end(), name, name + sizeof name);
        appendLittleEndian32(out, 0);
        appendLittleEndian32(out, static_cast<uint32_t>(sizes[i]));
    }
    appendLittleEndian32(out, static_cast<uint32_t>(names.size()));
    return out;
}

// The pack being written; one that is not finished is removed, since a reader would only
// refuse it later.
struct OutputFile {
    std::string path;
    std::FILE* file = nullptr;
    bool finished = false;
    // Closes before removing. The file pointer is null once writePackFromFiles has taken over the
    // closing, but the path is still removed unless finished was set.
    ~OutputFile() {
        if (file) std::fclose(file);
        if (!finished) std::remove(path.c_str());
    }
};
}  // namespace

bool checkPackNames(const std::vector<std::string>& names, std::string& error) {
    if (names.size() > maxPackEntries) {
        error = std::to_string(names.size()) + " entries are more than the " + std::to_string(maxPackEntries) +
                " a pack may hold";
        return false;
    }
    // Maps each folded name to the index of its first holder, so that the error can quote both
    // spellings, such as "Board.ms3d" and "board.MS3D".
    std::unordered_map<std::string, size_t> firstByName;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.empty() || name.size() > 255 || name.find('\0') != std::string::npos) {
            error = "entry name \"" + name + "\" must be 1 to 255 bytes without NUL";
            return false;
        }
        // When the key exists, emplace changes nothing and first points at the earlier entry.
        auto [first, added] = firstByName.emplace(foldedAsciiCase(name), i);
        if (!added) {
            error = "entry name \"" + name + "\" is already taken by \"" + names[first->second] +
                    "\" (names are found ignoring the case of A-Z, so the second could never be read)";
            return false;
        }
    }
    return true;
}

bool buildPack(const std::vector<PackSource>& entries, std::vector<uint8_t>& pack, std::string& error) {
    // Cleared up front, so a refused build leaves the caller an empty pack. An empty entry list is
    // accepted here and yields just the four count bytes.
    pack.clear();
    std::vector<std::string> names;
    std::vector<uint64_t> sizes;
    for (const PackSource& entry : entries) {
        names.push_back(entry.name);
        sizes.push_back(entry.data.size());
    }
    if (!checkPackNames(names, error)) return false;
    for (const PackSource& entry : entries) {
        if (entry.data.size() > maxPackEntryBytes) {
            error = "entry \"" + entry.name + "\" is larger than 4 GiB";
            return false;
        }
    }
    for (const PackSource& entry : entries) pack.insert(pack.end(), entry.data.begin(), entry.data.end());
    std::vector<uint8_t> directory = directoryBytes(names, sizes);
    pack.insert(pack.end(), directory.begin(), directory.end());
    return true;
}

bool writePackFile(const std::string& path, const std::vector<PackSource>& entries, std::string& error) {
    std::vector<uint8_t> pack;
    // Built in full before the file is opened, as opening with "wb" empties an existing pack.
    if (!buildPack(entries, pack, error)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    bool written = std::fwrite(pack.data(), 1, pack.size(), file) == pack.size();
    // fclose comes first in the condition so that it runs even after a short write; it also
    // reports buffered data that could not be flushed.
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writePackFromFiles(const std::string& path, const std::vector<PackFileSource>& inputs, std::string& error) {
    if (inputs.empty()) {
        error = "a pack needs at least one input file";
        return false;
    }
    std::vector<std::string> names;
    std::vector<uint64_t> sizes;
    for (const PackFileSource& input : inputs) {
        // The size found here goes into the directory and is later the measure for the copy.
        struct stat status;
        if (stat(input.path.c_str(), &status) != 0) {
            error = "cannot read " + input.path;
            return false;
        }
        if (!S_ISREG(status.st_mode)) {
            error = input.path + " is not a regular file";
            return false;
        }
        if (static_cast<uint64_t>(status.st_size) > maxPackEntryBytes) {
            error = input.path + " is larger than 4 GiB, the most a pack entry can hold";
            return false;
        }
        names.push_back(input.name);
        sizes.push_back(static_cast<uint64_t>(status.st_size));
    }
    // Last check before the output is created; up to here an existing pack at path is untouched.
    if (!checkPackNames(names, error)) return false;

    std::FILE* created = std::fopen(path.c_str(), "wb");
    if (!created) {
        error = "cannot create " + path;
        return false;
    }
    // From here on each early return closes and removes the partial pack through this object.
    OutputFile out{path, created};
    std::vector<uint8_t> buffer(1 << 16);
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::FILE* in = std::fopen(inputs[i].path.c_str(), "rb");
        if (!in) {
            error = "cannot read " + inputs[i].path;
            return false;
        }
        uint64_t copied = 0;
        size_t got = 0;
        bool written = true;
        // The comparison is <= so that one more read follows when the expected size is reached.
        // With a recorded size of 65536, the first read can fill the buffer, and the second finds
        // either the end or added bytes, which push copied past the size and end the loop. A file
        // that keeps growing is therefore not copied endlessly.
        while (written && copied <= sizes[i] && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
            written = std::fwrite(buffer.data(), 1, got, out.file) == got;
            copied += got;
        }
        // Read before fclose, after which the stream may no longer be used.
        const bool readFailed = std::ferror(in) != 0;
        std::fclose(in);
        if (!written) {
            error = "cannot write " + path;
            return false;
        }
        // A short count without a read error means the file shrank, a larger one that it grew.
        // Either would shift the data of later entries against the recorded sizes.
        if (readFailed || copied != sizes[i]) {
            error = "cannot read " + inputs[i].path + (readFailed ? "" : " (its size changed while it was read)");
            return false;
        }
    }
    std::vector<uint8_t> directory = directoryBytes(names, sizes);
    const bool written = std::fwrite(directory.data(), 1, directory.size(), out.file) == directory.size();
    std::FILE* file = out.file;
    // Cleared so the destructor doesn't close the stream a second time. If this close fails,
    // finished is still false and the pack is removed.
    out.file = nullptr;
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write " + path;
        return false;
    }
    out.finished = true;
    return true;
}
