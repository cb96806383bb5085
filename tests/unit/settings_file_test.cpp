/*
 * Checks display settings on their way between a small binary file and the values a display is
 * opened with. The mapping test stays in memory: settings are encoded, cut short where a case
 * wants it, decoded, and mapped over default values, so a missing or unknown field shows up as its
 * default. The other tests go through real files in the temporary folder, under names holding the
 * process id, and cover the exact byte layout, the return codes and what happens when the path is
 * a folder or a pipe.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "shell/settings_file.h"

namespace {
// The bytes come from the encoder itself, so the mapping cases rest on encoder and decoder
// agreeing; the layout is pinned separately, against literal bytes, in the write test.
std::vector<uint8_t> fileBytes(uint8_t sound, uint8_t full, uint32_t resolution, uint32_t depth, uint32_t refresh) {
    DisplaySettings s;
    s.soundEnabled = sound;
    s.fullScreen = full;
    s.resolutionIndex = resolution;
    s.colorDepthIndex = depth;
    s.refreshIndex = refresh;
    std::vector<uint8_t> bytes(settingsFileSize);
    encodeDisplaySettings(s, bytes.data());
    return bytes;
}

// The count from the decoder goes on to the mapping along with the settings, which is how a short
// file differs from one that holds zeros. The values start out default-constructed, and a field
// that is absent or out of range leaves them so.
DisplayValues mapped(const std::vector<uint8_t>& bytes) {
    DisplaySettings settings;
    int fields = decodeDisplaySettings(bytes.data(), static_cast<int>(bytes.size()), settings);
    DisplayValues values;
    mapDisplaySettings(settings, fields, values);
    return values;
}

// The text in what is printed with each failed check, as all cases share one loop.
struct MappingCase {
    const char* what;
    std::vector<uint8_t> bytes;
    DisplayValues expected;
};

// Sets all six fields, so an expected result spells out even the defaults and a changed default
// makes the cases fail.
DisplayValues values(int w, int h, int bits, int hz, bool sound, bool full) {
    DisplayValues v;
    v.screenWidth = w;
    v.screenHeight = h;
    v.colorBits = bits;
    v.refreshRate = hz;
    v.soundEnabled = sound;
    v.fullScreen = full;
    return v;
}
}  // namespace

TEST(SettingsFile, MapsEveryFieldAndKeepsDefaultsOutsideTheTables) {
    // The refresh index fills bytes 10 to 13, so twelve bytes hold only half of it. Index 5 must
    // then be ignored and the rate stay 75, while resolution 4 and depth 0 still give 1280x1024 at
    // 16 bits.
    std::vector<uint8_t> twelveBytes = fileBytes(1, 0, 4, 0, 5);
    twelveBytes.resize(12);
    // Two flag bytes and three of the four resolution bytes: the incomplete index counts as
    // absent, so the size stays 1024x768 instead of becoming the 640x480 of index 0.
    std::vector<uint8_t> fiveBytes = fileBytes(0, 0, 0, 0, 0);
    fiveBytes.resize(5);
    // Size 0x0 and rate 0 are real results here, for resolution 6 and refresh 7, not failures. The
    // case 0x0100000A has 10 in its low byte, so a reader that looked at that byte alone would
    // wrongly give 1920x1080.
    const MappingCase cases[] = {
        {"windowed 640x480 driver refresh", fileBytes(1, 0, 0, 1, 7), values(640, 480, 32, 0, true, false)},
        {"every resolution index 5", fileBytes(1, 1, 5, 0, 6), values(1600, 1200, 16, 120, true, true)},
        {"1152x864 at 85", fileBytes(1, 1, 3, 1, 4), values(1152, 864, 32, 85, true, true)},
        {"byte value 2 is off", fileBytes(2, 2, 1, 1, 0), values(800, 600, 32, 60, false, false)},
        {"byte value 255 is off", fileBytes(255, 255, 2, 1, 2), values(1024, 768, 32, 72, false, false)},
        {"indices past the tables", fileBytes(1, 1, 12, 2, 8), values(1024, 768, 32, 75, true, true)},
        // The values the settings tool has written since it offers the desktop and wide sizes.
        {"6: the desktop's size, asked of the display", fileBytes(1, 0, 6, 1, 7), values(0, 0, 32, 0, true, false)},
        {"7: 1280x720", fileBytes(1, 1, 7, 1, 3), values(1280, 720, 32, 75, true, true)},
        {"8: 1366x768", fileBytes(1, 1, 8, 1, 3), values(1366, 768, 32, 75, true, true)},
        {"9: 1600x900", fileBytes(1, 1, 9, 1, 3), values(1600, 900, 32, 75, true, true)},
        {"10: 1920x1080", fileBytes(1, 0, 10, 1, 3), values(1920, 1080, 32, 75, true, false)},
        {"11: 2560x1440", fileBytes(1, 1, 11, 1, 3), values(2560, 1440, 32, 75, true, true)},
        {"13 is unknown", fileBytes(1, 1, 13, 1, 3), values(1024, 768, 32, 75, true, true)},
        {"a wide value in the high bytes is unknown", fileBytes(1, 1, 0x0100000A, 1, 3),
         values(1024, 768, 32, 75, true, true)},
        {"huge indices", fileBytes(0, 1, 0xFFFFFFFF, 0x80000000, 0xFFFFFFFF), values(1024, 768, 32, 75, false, true)},
        {"short file keeps refresh default", twelveBytes, values(1280, 1024, 16, 75, true, false)},
        {"five bytes set only the flags", fiveBytes, values(1024, 768, 32, 75, false, false)},
        {"empty file changes nothing", {}, values(1024, 768, 32, 75, true, true)},
    };
    for (const MappingCase& c : cases) {
        DisplayValues v = mapped(c.bytes);
        EXPECT_EQ(v.screenWidth, c.expected.screenWidth) << c.what;
        EXPECT_EQ(v.screenHeight, c.expected.screenHeight) << c.what;
        EXPECT_EQ(v.colorBits, c.expected.colorBits) << c.what;
        EXPECT_EQ(v.refreshRate, c.expected.refreshRate) << c.what;
        EXPECT_EQ(v.soundEnabled, c.expected.soundEnabled) << c.what;
        EXPECT_EQ(v.fullScreen, c.expected.fullScreen) << c.what;
    }
}

TEST(SettingsFile, WritesFourteenLittleEndianBytesInFieldOrderAndReadsThemBack) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("orvane_settings_test." + std::to_string(getpid()) + ".cfg");
    DisplaySettings written;
    written.soundEnabled = 1;
    written.fullScreen = 0;
    // Four different bytes, so a swapped order cannot go unnoticed; the index is stored as it is,
    // with no check against the resolution table.
    written.resolutionIndex = 0x01020304;
    written.colorDepthIndex = 1;
    written.refreshIndex = 7;
    ASSERT_TRUE(writeDisplaySettings(path.c_str(), written));
    ASSERT_EQ(std::filesystem::file_size(path), 14u);

    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    uint8_t bytes[14];
    ASSERT_EQ(std::fread(bytes, 1, 14, file), 14u);
    std::fclose(file);
    // One byte for each flag, then four for each index, lowest byte first: 0x01020304 becomes 4,
    // 3, 2, 1. There is no padding after the flags.
    const uint8_t expected[14] = {1, 0, 4, 3, 2, 1, 1, 0, 0, 0, 7, 0, 0, 0};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;

    DisplaySettings read;
    // Five is the number of fields read, not of bytes.
    EXPECT_EQ(readDisplaySettings(path.c_str(), read), 5);
    EXPECT_EQ(read.resolutionIndex, 0x01020304u);
    EXPECT_EQ(read.refreshIndex, 7u);
    std::filesystem::remove(path);
    // With the file gone the result is -1, distinct from the 0 of a file that exists but has no
    // fields.
    DisplaySettings untouched;
    EXPECT_EQ(readDisplaySettings(path.c_str(), untouched), -1);
}

// Only a regular file is a settings file: a folder or a named pipe by that name reads as no
// file at all (so the game runs the settings tool), and the pipe without a writer does not
// hold the reader. An empty file is a file with no fields.
TEST(SettingsFile, AnythingButARegularFileReadsAsMissing) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvane_settings_kinds." + std::to_string(getpid()));
    // Clears leftovers of an earlier run with the same process id; mkfifo fails if the name
    // already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::FILE* empty = std::fopen((dir / "empty").c_str(), "wb");
    ASSERT_NE(empty, nullptr);
    std::fclose(empty);

    const struct {
        const char* name;
        int fields;
    } cases[] = {{"missing", -1}, {"folder", -1}, {"pipe", -1}, {"empty", 0}};
    for (const auto& c : cases) {
        DisplaySettings settings;
        // Set beforehand so that a read that yields no fields can be seen to leave the caller's
        // settings alone.
        settings.resolutionIndex = 4;
        testing::internal::CaptureStderr();
        EXPECT_EQ(readDisplaySettings((dir / c.name).c_str(), settings), c.fields) << c.name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings.resolutionIndex, 4u) << c.name;
        // A file that is there but is no regular file is named, so the user learns why.
        const bool refused = std::string(c.name) == "folder" || std::string(c.name) == "pipe";
        // Compares both ways: the message must appear for the folder and the pipe, and must not
        // for the missing or the empty file.
        EXPECT_EQ(said.find("is not a regular file") != std::string::npos, refused) << c.name << ": " << said;
    }
    std::filesystem::remove_all(dir);
}

// Writing goes only to a regular file, never blocks on a pipe (with or without a reader at the
// other end) and never writes into one; a folder is refused too. A hang ends the test by alarm.
TEST(SettingsFile, WritesOnlyARegularFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvane_settings_writes." + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Twenty bytes are longer than the settings, so the size check below fails if an overwrite
    // leaves the old tail in place.
    std::FILE* old = std::fopen((dir / "old").c_str(), "wb");
    ASSERT_NE(old, nullptr);
    std::fputs("twenty bytes of text", old);
    std::fclose(old);

    // An unhandled SIGALRM ends the whole process, so the alarm is cancelled at the end, before it
    // could strike a later test.
    alarm(20);
    DisplaySettings settings;
    settings.refreshIndex = 6;
    const struct {
        const char* name;
        bool written;
    } cases[] = {{"new", true}, {"old", true}, {"folder", false}, {"pipe", false}};
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(writeDisplaySettings((dir / c.name).c_str(), settings), c.written) << c.name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("is not a regular file") != std::string::npos, !c.written) << c.name << ": " << said;
        if (c.written) {
            EXPECT_EQ(std::filesystem::file_size(dir / c.name), uint64_t{settingsFileSize}) << c.name;
        }
    }
    // With a reader at the other end the pipe opens, and is refused all the same.
    const int reader = open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets the reading end open at once, without waiting for a writer.
    ASSERT_GE(reader, 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeDisplaySettings((dir / "pipe").c_str(), settings));
    testing::internal::GetCapturedStderr();
    char byte;
    // Zero means no writer and no data, and -1 a pipe that is empty but still held open; only 1
    // would prove that a byte got in.
    EXPECT_LE(read(reader, &byte, 1), 0) << "bytes were written into the pipe";
    close(reader);
    alarm(0);
    std::filesystem::remove_all(dir);
}
