/*
 * Exercises reading, looking up and writing pack files, in which the entries' data comes first,
 * then one 264-byte record per entry, then a little-endian 32-bit count. Valid bytes come from the
 * writer through makePack, and putLittleEndian32 and renameRecord patch them into packs it would
 * not make. PackFixture turns bytes into a stream, and its open() has to succeed before a lookup,
 * because lookups use the directory and count it fills in. An entry's data starts at the sum of
 * the sizes before it, so several tests check the stream position as well as the result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "support/temp_file.h"
#include "pack_writer.h"
#include "support/temp_path.h"

namespace {
// An open read-only stream over bytes in memory.
struct PackFixture {
    // Owned here and closed by the destructor.
    std::FILE* file = nullptr;
    // Released with std::free, so readPackDirectory must leave either null or malloc memory in it;
    // null is harmless to free after a refused open.
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    // Members are destroyed after the destructor's body, so these bytes outlive the stream closed
    // there.
    std::vector<uint8_t> bytes;

    // The body must use the member bytes: packBytes has already been moved from.
    explicit PackFixture(std::vector<uint8_t> packBytes) : bytes(std::move(packBytes)) {
        file = tempFileWith(bytes);
    }
    ~PackFixture() {
        std::fclose(file);
        std::free(directory);
    }
    // Separate from construction so that a test can assert a refusal as well as a success. Fills
    // directory and count by reference.
    bool open() { return readPackDirectory(directory, file, count); }
};

// EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a function
// that returns one. A failed build is reported and the test goes on with whatever pack holds.
std::vector<uint8_t> makePack(const std::vector<PackSource>& entries) {
    std::vector<uint8_t> pack;
    std::string error;
    EXPECT_TRUE(buildPack(entries, pack, error)) << error;
    return pack;
}

// The data is copied by iterators, so no terminating NUL is stored: "wood" takes 4 bytes and ""
// none.
PackSource entry(const std::string& name, const std::string& data) {
    return PackSource{name, std::vector<uint8_t>(data.begin(), data.end())};
}

// Success is reported through found because the returned string cannot tell an empty entry from a
// missing one: both give "".
std::string read(PackFixture& pack, const char* name, bool& found) {
    std::vector<uint8_t> data;
    found = readPackEntry(name, pack.file, pack.directory, pack.count, data);
    return std::string(data.begin(), data.end());
}

// Overwrites four existing bytes, lowest first: 0xFFFFFFF0 becomes F0 FF FF FF. The vector is not
// grown, so at + 4 must not exceed its size.
void putLittleEndian32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The writer refuses names that only differ in case, so such a pack is made by renaming a
// record in place (the new name no longer than the old).
void renameRecord(std::vector<uint8_t>& pack, uint32_t entryCount, uint32_t index, const std::string& name) {
    // Counts back from the end, so the size of the data need not be known. With 24 data bytes and
    // 6 records the pack is 1612 bytes long, and record 4 is at 1612 - 4 - 1584 + 1056 = 1080,
    // which is 24 + 4 * 264.
    const size_t record = pack.size() - 4 - size_t{264} * entryCount + size_t{264} * index;
    // Clears the whole name field first, so that nothing of the old name remains and a name under
    // 256 bytes ends in a NUL.
    std::fill(pack.begin() + static_cast<long>(record), pack.begin() + static_cast<long>(record) + 256, 0);
    std::copy(name.begin(), name.end(), pack.begin() + static_cast<long>(record));
}
}  // namespace

TEST(Pack, FindsEntriesBySummedSizesFoldingOnlyAsciiLetters) {
    std::vector<uint8_t> bytes = makePack({entry("BoardCanvas.ms3d", "board"), entry("Empty.bmp", ""),
                                           entry("WoodBoard.bmp", "wood"), entry("\xC4pfel.wav", "apple"),
                                           entry("Second.bmp", "second"), entry("Last.wav", "tail")});
    // Record 4 now equals record 2 once case is folded. Its data, "second", starts at 14, so a
    // lookup that picked the later record would show in both the bytes and the index.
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
        // Reset for each lookup so that a result cannot carry over from the one before.
        bool found = false;
        std::string data = read(pack, l.name, found);
        EXPECT_EQ(found, l.found) << l.name;
        EXPECT_EQ(data, l.data) << l.name;
    }
    // Record 2 follows sizes 5 and 0, so its data starts at 5; the duplicate at index 4 must not
    // be returned.
    EXPECT_EQ(findPackEntry("WoodBoard.bmp", pack.file, pack.directory, pack.count), 2);
    EXPECT_EQ(std::ftell(pack.file), 5);  // positioned at the entry's data
}

TEST(Pack, EmptyPackHasNoEntries) {
    // No data and no records leave just the count, so the sizes sum to 0 exactly where the
    // directory begins. That makes this pack valid, unlike the zero-filled ones in the next test.
    PackFixture pack(makePack({}));
    ASSERT_TRUE(pack.open());
    EXPECT_EQ(pack.count, 0u);
    EXPECT_EQ(findPackEntry("Anything.bmp", pack.file, pack.directory, pack.count), packEntryNotFound);
}

TEST(Pack, RefusesDamagedTrailersAndDirectories) {
    std::vector<uint8_t> good = makePack({entry("A.bmp", "aaaa"), entry("B.wav", "bb")});
    // "aaaa" and "bb" take 4 + 2 bytes. In the patches below, a record's size is 260 bytes into it
    // and the second record is 264 bytes after the first.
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
        // Three records would need 792 bytes, but the pack is only 538 long.
        putLittleEndian32(b, countAt, 3);
        damages.push_back({"count larger than the file holds", b});
    }
    {
        auto b = good;
        // 264 times this count does not fit in 32 bits, so the bounds check has to hold for the
        // wider product too.
        putLittleEndian32(b, countAt, 0xFFFFFFFF);
        damages.push_back({"count near 2^32", b});
    }
    {
        auto b = good;
        // Fills the second record's whole name field, leaving no terminator within its 256 bytes.
        std::memset(b.data() + directoryStart + 264, 'x', 256);
        damages.push_back({"name without NUL", b});
    }
    {
        auto b = good;
        // The sizes now sum to 4 + 3 = 7, one past the directory's start at 6.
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
        // The directory is located from the end, so it now starts at 3 while the sizes still sum
        // to 6.
        b.erase(b.begin(), b.begin() + 3);
        damages.push_back({"truncated at the front", b});
    }
    {
        auto b = good;
        // 3 + 2 = 5 leaves one data byte that belongs to no entry; the sum has to match exactly,
        // not merely fit.
        putLittleEndian32(b, directoryStart + 260, 3);
        damages.push_back({"a size one smaller: the sizes fall short of the data", b});
    }
    {
        auto b = good;
        // Moves the directory to 7 while the sizes still sum to 6.
        b.insert(b.begin() + directoryStart, 0);
        damages.push_back({"a byte between the data and the directory", b});
    }
    damages.push_back({"100 zero bytes (an empty directory after 96 bytes)", std::vector<uint8_t>(100, 0)});
    // A pack cut anywhere whose last four bytes happen to be zero reads as N = 0.
    {
        std::vector<uint8_t> b = makePack({entry("A.bmp", std::string(64, '\0')), entry("B.wav", "bb")});
        // Each cut falls within the 64 zero bytes of A.bmp, so the count reads as 0 with 4, 29 or
        // 60 bytes left before it. An empty directory must start at 0, so these are refused.
        for (size_t cut : {size_t{8}, size_t{33}, size_t{64}}) {
            damages.push_back({"cut short on zero bytes", std::vector<uint8_t>(b.begin(), b.begin() + static_cast<long>(cut))});
        }
    }
    for (Damage& d : damages) {
        PackFixture pack(d.bytes);
        ::testing::internal::CaptureStderr();
        // Stderr is captured around the call so that messages about expected refusals stay out of
        // the test's output.
        EXPECT_FALSE(pack.open()) << d.what;
        ::testing::internal::GetCapturedStderr();
        // A refusal must leave no half-read directory behind: count stays 0 and the pointer null.
        EXPECT_EQ(pack.count, 0u) << d.what;
        EXPECT_EQ(pack.directory, nullptr) << d.what;
    }
    // The undamaged bytes must open, or the refusals above would prove nothing about the damage.
    PackFixture intact(good);
    EXPECT_TRUE(intact.open());
}

TEST(Pack, WriterRefusesNamesThatDoNotFitARecord) {
    std::vector<uint8_t> bytes;
    std::string error;
    // The 256-byte name field needs room for a NUL, so 255 bytes is the longest name, as the last
    // check confirms.
    EXPECT_FALSE(buildPack({entry(std::string(256, 'a'), "x")}, bytes, error));
    EXPECT_FALSE(buildPack({entry("", "x")}, bytes, error));
    EXPECT_TRUE(buildPack({entry(std::string(255, 'a'), "x")}, bytes, error));
}

// The index answers every lookup as the plain scan would: the first record whose name matches
// with A-Z folded, the file at the sum of the sizes before it. Names from a tiny alphabet
// collide often, in every mix of case.
TEST(Pack, IndexedLookupsAnswerAsTheLinearScan) {
    // Folding leaves four distinct characters, so names of 1 to 3 of them give at most 4 + 16 + 64
    // = 84 different keys. 400 records are therefore certain to collide.
    const std::string alphabet = "aAbB.\xC4";
    // A fixed seed keeps the names and sizes the same from run to run with the same C library.
    std::srand(16);
    const uint32_t count = 400;
    std::vector<uint8_t> bytes;
    std::vector<std::string> names;
    std::vector<uint32_t> sizes;
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        for (int k = 1 + std::rand() % 3; k > 0; --k) name += alphabet[static_cast<size_t>(std::rand()) % alphabet.size()];
        names.push_back(name);
        // Sizes from 0 to 3 include empty entries, which share their offset with the record after
        // them.
        sizes.push_back(static_cast<uint32_t>(std::rand() % 4));
    }
    // Written by hand: the writer would refuse the repeated names.
    for (uint32_t i = 0; i < count; ++i) bytes.insert(bytes.end(), sizes[i], static_cast<uint8_t>(i));
    for (uint32_t i = 0; i < count; ++i) {
        // Starts zeroed, so the short name is already NUL-terminated.
        std::vector<uint8_t> record(264, 0);
        std::copy(names[i].begin(), names[i].end(), record.begin());
        putLittleEndian32(record, 260, sizes[i]);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    bytes.resize(bytes.size() + 4);
    putLittleEndian32(bytes, bytes.size() - 4, count);
    PackFixture pack(bytes);
    ASSERT_TRUE(pack.open());

    // No record has an empty name, so this probe must miss. With every string of 1 to 3 alphabet
    // characters there are 1 + 6 + 36 + 216 = 259 probes.
    std::vector<std::string> probes = {""};
    for (char a : alphabet) {
        probes.push_back(std::string(1, a));
        for (char b : alphabet) {
            // Braces make a string of these two characters; parentheses would take the first as a
            // repeat count.
            probes.push_back(std::string{a, b});
            for (char c : alphabet) probes.push_back(std::string{a, b, c});
        }
    }
    int found = 0;
    for (const std::string& probe : probes) {
        // The reference answer: a plain scan that stops at the first match. The break comes before
        // the addition, so expectedOffset sums only the sizes ahead of the match: sizes 3, 0, 2
        // with a match at index 2 give 3.
        int32_t expected = packEntryNotFound;
        long expectedOffset = 0;
        for (uint32_t i = 0; i < count; ++i) {
            if (packNamesEqual(probe.c_str(), names[i].c_str())) {
                expected = static_cast<int32_t>(i);
                break;
            }
            expectedOffset += sizes[i];
        }
        ASSERT_EQ(findPackEntry(probe.c_str(), pack.file, pack.directory, pack.count), expected) << probe;
        if (expected != packEntryNotFound) {
            ++found;
            EXPECT_EQ(std::ftell(pack.file), expectedOffset) << probe;
        }
    }
    // Guards against a run in which nearly every probe misses and the offset check is hardly
    // reached.
    EXPECT_GT(found, 100);
}

// zktpack's create: every refusal comes before the pack is made, so nothing is left behind.
TEST(Pack, CreatingFromFilesChecksEveryInputFirst) {
    const std::string dir = makeTempFolder("orvane_pack_test_");
    ASSERT_FALSE(dir.empty());
    // Returns the full path, so that a file can be created and named as an input in one step.
    auto write = [&](const std::string& name, const std::string& data) {
        std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
        return dir + "/" + name;
    };
    const std::string wood = write("WoodBoard.bmp", "wood"), tone = write("Tone.wav", "tone");
    const std::string out = dir + "/out.zkt";

    // message is only a fragment, searched for within the error, so the paths around it need not
    // be spelled out.
    struct Refusal {
        const char* what;
        std::vector<PackFileSource> inputs;
        const char* message;
    } refusals[] = {
        {"no input", {}, "at least one input"},
        {"names equal but for case", {{"WoodBoard.bmp", wood}, {"woodboard.BMP", tone}}, "already taken by \"WoodBoard.bmp\""},
        {"a folder", {{"WoodBoard.bmp", wood}, {"in", dir}}, "is not a regular file"},
        {"a missing file", {{"Gone.bmp", dir + "/Gone.bmp"}}, "cannot read"},
        {"a name too long", {{std::string(256, 'n'), wood}}, "1 to 255 bytes"},
    };
    for (const Refusal& r : refusals) {
        std::string error;
        EXPECT_FALSE(writePackFromFiles(out, r.inputs, error)) << r.what;
        EXPECT_NE(error.find(r.message), std::string::npos) << r.what << ": " << error;
        // The output path has not been created yet, so its absence shows that the refusal came
        // before any file was made, even where the first input was good.
        EXPECT_NE(access(out.c_str(), F_OK), 0) << r.what;
    }

    std::string error;
    ASSERT_TRUE(writePackFromFiles(out, {{"WoodBoard.bmp", wood}, {"Tone.wav", tone}}, error)) << error;
    std::ifstream in(out, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    // istreambuf_iterator reads raw characters, so whitespace bytes are not skipped.
    std::vector<uint8_t> made((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The pack made from files must match, byte for byte, the one built in memory from the same
    // names and data.
    EXPECT_EQ(made, makePack({entry("WoodBoard.bmp", "wood"), entry("Tone.wav", "tone")}));
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Reading at an offset leaves the stream where it was, from a file (by its descriptor) and
// from a stream in memory (which has none) alike; a read past the end fails.
TEST(Pack, ReadsAtAnOffsetWithoutMovingTheStream) {
    const std::string text = "0123456789abcdef";
    std::FILE* inFile = std::tmpfile();
    ASSERT_NE(inFile, nullptr);
    std::fwrite(text.data(), 1, text.size(), inFile);
    // fmemopen works on this buffer directly, so the string must outlive the stream.
    std::string memory = text;
    std::FILE* inMemory = fmemopen(memory.data(), memory.size(), "rb");
    ASSERT_NE(inMemory, nullptr);
    for (std::FILE* stream : {inFile, inMemory}) {
        // Position 3 differs from both offsets read below, so a moved stream would show. For the
        // file, the seek also writes out what fwrite buffered, so that a read through the
        // descriptor can see it.
        ASSERT_EQ(std::fseek(stream, 3, SEEK_SET), 0);
        // The fifth byte stays zero and terminates the four bytes read for the string comparison.
        char got[5] = {};
        EXPECT_TRUE(readPackBytesAt(stream, 10, got, 4));
        EXPECT_STREQ(got, "abcd");
        EXPECT_EQ(std::ftell(stream), 3);
        // Only 2 of the 4 bytes asked for exist at offset 14 of 16; a short read counts as
        // failure.
        EXPECT_FALSE(readPackBytesAt(stream, 14, got, 4)) << "runs past the end";
        EXPECT_EQ(std::ftell(stream), 3);
    }
    std::fclose(inFile);
    std::fclose(inMemory);
}
