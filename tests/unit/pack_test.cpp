#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "pack_writer.h"

namespace {
// An open read-only stream over bytes in memory.
struct PackFixture {
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    std::vector<uint8_t> bytes;

    explicit PackFixture(std::vector<uint8_t> packBytes) : bytes(std::move(packBytes)) {
        file = std::tmpfile();
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
    }
    ~PackFixture() {
        std::fclose(file);
        std::free(directory);
    }
    bool open() { return readPackDirectory(directory, file, count); }
};

std::vector<uint8_t> makePack(const std::vector<PackSource>& entries) {
    std::vector<uint8_t> pack;
    std::string error;
    EXPECT_TRUE(buildPack(entries, pack, error)) << error;
    return pack;
}

PackSource entry(const std::string& name, const std::string& data) {
    return PackSource{name, std::vector<uint8_t>(data.begin(), data.end())};
}

std::string read(PackFixture& pack, const char* name, bool& found) {
    std::vector<uint8_t> data;
    found = readPackEntry(name, pack.file, pack.directory, pack.count, data);
    return std::string(data.begin(), data.end());
}

void putLittleEndian32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The writer refuses names that only differ in case, so such a pack is made by renaming a
// record in place (the new name no longer than the old).
void renameRecord(std::vector<uint8_t>& pack, uint32_t entryCount, uint32_t index, const std::string& name) {
    const size_t record = pack.size() - 4 - size_t{264} * entryCount + size_t{264} * index;
    std::fill(pack.begin() + static_cast<long>(record), pack.begin() + static_cast<long>(record) + 256, 0);
    std::copy(name.begin(), name.end(), pack.begin() + static_cast<long>(record));
}
}  // namespace

TEST(Pack, FindsEntriesBySummedSizesFoldingOnlyAsciiLetters) {
    std::vector<uint8_t> bytes = makePack({entry("BoardCanvas.ms3d", "board"), entry("Empty.bmp", ""),
                                           entry("WoodBoard.bmp", "wood"), entry("\xC4pfel.wav", "apple"),
                                           entry("Second.bmp", "second"), entry("Last.wav", "tail")});
    renameRecord(bytes, 6, 4, "woodboard.BMP");
    PackFixture pack(bytes);
    ASSERT_TRUE(pack.open());
    EXPECT_EQ(pack.count, 6u);

    struct Lookup {
        const char* name;
        bool found;
        const char* data;
    } lookups[] = {
        {"BoardCanvas.ms3d", true, "board"},
        {"woodboard.bmp", true, "wood"},       // case of A-Z ignored, first match wins
        {"WOODBOARD.BMP", true, "wood"},
        {"Empty.bmp", true, ""},               // size 0 is found and empty
        {"\xC4pfel.wav", true, "apple"},
        {"\xE4pfel.wav", false, ""},           // bytes outside A-Z are not folded
        {"Last.wav", true, "tail"},            // ends where the directory begins
        {"Last.wa", false, ""},
        {"Last.wav2", false, ""},
        {"", false, ""},
    };
    for (const Lookup& l : lookups) {
        bool found = false;
        std::string data = read(pack, l.name, found);
        EXPECT_EQ(found, l.found) << l.name;
        EXPECT_EQ(data, l.data) << l.name;
    }
    EXPECT_EQ(findPackEntry("WoodBoard.bmp", pack.file, pack.directory, pack.count), 2);
    EXPECT_EQ(std::ftell(pack.file), 5);  // positioned at the entry's data
}

TEST(Pack, EmptyPackHasNoEntries) {
    PackFixture pack(makePack({}));
    ASSERT_TRUE(pack.open());
    EXPECT_EQ(pack.count, 0u);
    EXPECT_EQ(findPackEntry("Anything.bmp", pack.file, pack.directory, pack.count), packEntryNotFound);
}

TEST(Pack, RefusesDamagedTrailersAndDirectories) {
    std::vector<uint8_t> good = makePack({entry("A.bmp", "aaaa"), entry("B.wav", "bb")});
    const size_t directoryStart = 6;
    const size_t countAt = good.size() - 4;

    struct Damage {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Damage> damages;
    damages.push_back({"empty file", {}});
    damages.push_back({"three bytes", {1, 0, 0}});
    {
        auto b = good;
        putLittleEndian32(b, countAt, 3);
        damages.push_back({"count larger than the file holds", b});
    }
    {
        auto b = good;
        putLittleEndian32(b, countAt, 0xFFFFFFFF);
        damages.push_back({"count near 2^32", b});
    }
    {
        auto b = good;
        std::memset(b.data() + directoryStart + 264, 'x', 256);
        damages.push_back({"name without NUL", b});
    }
    {
        auto b = good;
        putLittleEndian32(b, directoryStart + 264 + 260, 3);
        damages.push_back({"sizes run into the directory", b});
    }
    {
        auto b = good;
        putLittleEndian32(b, directoryStart + 260, 0xFFFFFFF0);
        damages.push_back({"size near 2^32", b});
    }
    {
        auto b = good;
        b.erase(b.begin(), b.begin() + 3);
        damages.push_back({"truncated at the front", b});
    }
    for (Damage& d : damages) {
        PackFixture pack(d.bytes);
        EXPECT_FALSE(pack.open()) << d.what;
        EXPECT_EQ(pack.count, 0u) << d.what;
        EXPECT_EQ(pack.directory, nullptr) << d.what;
    }
    PackFixture intact(good);
    EXPECT_TRUE(intact.open());
}

TEST(Pack, WriterRefusesNamesThatDoNotFitARecord) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(buildPack({entry(std::string(256, 'a'), "x")}, bytes, error));
    EXPECT_FALSE(buildPack({entry("", "x")}, bytes, error));
    EXPECT_TRUE(buildPack({entry(std::string(255, 'a'), "x")}, bytes, error));
}
