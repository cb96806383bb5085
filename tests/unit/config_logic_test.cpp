/*
 * Checks how the settings record of five fields gets its values: detected from the desktop mode,
 * set by a preset, or read back from a 14-byte file. The detection and preset tests are tables of
 * inputs with the whole expected record. The file tests run in a scratch directory and compare raw
 * bytes as well as records. Those that read first fill the record with detectDesktopMode and then
 * lay the stored fields over it, so whatever the file lacks keeps its detected value.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "config/config_logic.h"

// Whole-record comparison, so every case checks all five fields and a failure names them all.
// At global scope, where the comparison inside EXPECT_EQ finds them.
static bool operator==(const ConfigValues& a, const ConfigValues& b) {
    // A field added to ConfigValues must be added here and in PrintTo too, or a difference in it
    // would pass unnoticed.
    return a.soundEnabled == b.soundEnabled && a.fullScreen == b.fullScreen &&
           a.colorDepthIndex == b.colorDepthIndex && a.refreshIndex == b.refreshIndex &&
           a.resolutionIndex == b.resolutionIndex;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConfigValues. Without it a failed comparison would print the record as raw bytes.
static void PrintTo(const ConfigValues& v, std::ostream* out) {
    *out << "{sound " << v.soundEnabled << ", full screen " << v.fullScreen << ", resolution "
         << v.resolutionIndex << ", depth " << v.colorDepthIndex << ", refresh " << v.refreshIndex << "}";
}

namespace {

// One desktop mode (width, height, bits, hertz) and the three table indices it must give. Sound
// and full screen have no column because detection turns both on in every case.
struct DetectionCase {
    const char* what;
    DesktopMode desktop;
    int32_t resolutionIndex;
    int32_t colorDepthIndex;
    int32_t refreshIndex;
};

// Resolution 0 to 5 are the listed sizes and 6 is the desktop entry; a size counts as listed only
// when width and height both match, so 1280x800 gives 6 although 1280x1024 is listed. A zero in
// either dimension means the size is unknown and gives 2, the 1024x768 entry. Depth is 0 for 16
// bits and 1 for the other depths tried. Refresh 0 to 6 stand for 60, 70, 72, 75, 85, 100 and 120
// Hz, matched exactly, so 59 Hz falls to 7 like the hardware default.
TEST(ConfigDetection, MapsTheDesktopModeOntoTheTables) {
    const DetectionCase cases[] = {
        {"1280x1024, 32 bits, 85 Hz", {1280, 1024, 32, 85}, 4, 1, 4},
        {"every listed size is found", {640, 480, 32, 60}, 0, 1, 0},
        {"800x600", {800, 600, 32, 70}, 1, 1, 1},
        {"1152x864", {1152, 864, 32, 72}, 3, 1, 2},
        {"1600x1200 at 120 Hz", {1600, 1200, 32, 120}, 5, 1, 6},
        // Any other size is the desktop entry, also one the wide sizes list.
        {"1920x1080 is the desktop entry", {1920, 1080, 32, 60}, 6, 1, 0},
        {"2560x1440 is the desktop entry", {2560, 1440, 32, 75}, 6, 1, 3},
        {"1366x768 is the desktop entry", {1366, 768, 32, 75}, 6, 1, 3},
        {"width matches but height does not", {1280, 800, 32, 100}, 6, 1, 5},
        {"size swapped (portrait)", {768, 1024, 32, 60}, 6, 1, 0},
        {"width known, height not", {1920, 0, 32, 60}, 2, 1, 0},
        {"16 bits", {1024, 768, 16, 60}, 2, 0, 0},
        {"24 bits count as 32", {1024, 768, 24, 60}, 2, 1, 0},
        {"8 bits count as 32", {1024, 768, 8, 60}, 2, 1, 0},
        {"59 Hz is not listed", {1024, 768, 32, 59}, 2, 1, 7},
        {"0 Hz, the hardware default", {1024, 768, 32, 0}, 2, 1, 7},
        {"1 Hz, the hardware default", {1024, 768, 32, 1}, 2, 1, 7},
        {"nothing known", {0, 0, 0, 0}, 2, 1, 7},
    };
    for (const DetectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Start from values that differ from every answer, so each field must be set.
        ConfigValues values{.soundEnabled = 0, .fullScreen = 0, .colorDepthIndex = -1, .refreshIndex = -1,
                            .resolutionIndex = -1};
        detectDesktopMode(c.desktop, values);
        EXPECT_EQ(values, (ConfigValues{.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = c.colorDepthIndex,
                                        .refreshIndex = c.refreshIndex, .resolutionIndex = c.resolutionIndex}));
    }
}

// The label follows the mode's own size, whether or not a table lists it. An unknown size of 0x0
// leaves the brackets off instead of showing zeros.
TEST(ConfigDetection, TheDesktopEntryIsLabelledWithItsSize) {
    EXPECT_EQ(desktopEntryLabel({1920, 1080, 32, 60}), "Desktop (1920x1080)");
    EXPECT_EQ(desktopEntryLabel({3840, 2160, 32, 60}), "Desktop (3840x2160)");
    EXPECT_EQ(desktopEntryLabel({0, 0, 0, 0}), "Desktop");
}

// Rounding is to the nearest hertz, so 59940 becomes 60 and can match the table, while 59400
// becomes 59 and cannot. Zero and negative rates both give 0, which detection maps to refresh
// index 7.
TEST(ConfigDetection, RoundsMillihertzToWholeHertz) {
    EXPECT_EQ(refreshHzFromMillihertz(0), 0);
    EXPECT_EQ(refreshHzFromMillihertz(-5), 0);
    EXPECT_EQ(refreshHzFromMillihertz(60000), 60);
    EXPECT_EQ(refreshHzFromMillihertz(59940), 60);
    EXPECT_EQ(refreshHzFromMillihertz(74973), 75);
    EXPECT_EQ(refreshHzFromMillihertz(59400), 59);
    EXPECT_EQ(refreshHzFromMillihertz(1000), 1);
}

// Only the Desktop preset depends on the mode passed in: 1152x864 at 16 bits and 70 Hz gives
// resolution 3, depth 0 and refresh 1. The mode is chosen so that this answer differs from the
// fixed ones of the other two presets.
TEST(ConfigPresets, SetAllFiveFields) {
    const DesktopMode desktop{1152, 864, 16, 70};
    struct Case {
        Preset preset;
        ConfigValues expected;
    } cases[] = {
        {Preset::Compatibility,
         {.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 0, .refreshIndex = 7, .resolutionIndex = 0}},
        {Preset::Preferred,
         {.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 1, .refreshIndex = 5, .resolutionIndex = 2}},
        {Preset::Desktop,
         {.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 0, .refreshIndex = 1, .resolutionIndex = 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        // The old values match no expected field, so a preset that left one untouched would fail.
        ConfigValues values{.soundEnabled = 0, .fullScreen = 0, .colorDepthIndex = 9, .refreshIndex = 9,
                            .resolutionIndex = 9};
        applyPreset(c.preset, desktop, values);
        EXPECT_EQ(values, c.expected);
    }
}

// Each test works in a fresh directory of its own.
class ConfigFile : public ::testing::Test {
protected:
    // The test's name keeps the directories of this fixture's tests apart. The seed can be the
    // same from run to run, so whatever an interrupted run left behind is removed before the
    // directory is made.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("config_logic_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "ZKT.cfg").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Puts these bytes in the file, or no file at all.
    void storeOrRemove(const std::optional<std::vector<uint8_t>>& bytes) {
        // Removing first covers both uses: an empty optional ends with no file, and bytes are
        // written to a new one. A path that does not exist is no error for remove.
        std::filesystem::remove(path);
        if (!bytes) return;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    // Stream buffer iterators take each byte as it is, whitespace included. A missing file reads
    // as an empty vector, which cannot equal an expected 14 bytes.
    std::vector<uint8_t> stored() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
    std::string path;
};

// Byte 0 is sound, byte 1 full screen, bytes 2 to 5 resolution, 6 to 9 depth and 10 to 13 refresh.
// Resolution comes before depth here but last in ConfigValues, so the record cannot be written by
// copying it from memory. In the second case 0x101 is stored as 1 and 0x200 as 0, while depth
// 0x01020304 becomes 4, 3, 2, 1.
TEST_F(ConfigFile, WritesFourteenBytesInFileOrder) {
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> before;  // the file already there, if any
        ConfigValues values;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"fields in file order",
         std::nullopt,
         {.soundEnabled = 0, .fullScreen = 1, .colorDepthIndex = 0, .refreshIndex = 7, .resolutionIndex = 5},
         {0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}},
        // Only the low byte of a flag is stored; an index is stored whole, little-endian.
        {"low byte of a flag, whole indices",
         std::nullopt,
         {.soundEnabled = 0x101, .fullScreen = 0x200, .colorDepthIndex = 0x01020304, .refreshIndex = -1,
          .resolutionIndex = 0x7f},
         {1, 0, 0x7f, 0, 0, 0, 4, 3, 2, 1, 0xff, 0xff, 0xff, 0xff}},
        {"a longer file is truncated",
         std::vector<uint8_t>(40, 0xAA),
         {.soundEnabled = 1, .fullScreen = 0, .colorDepthIndex = 1, .refreshIndex = 3, .resolutionIndex = 1},
         {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeOrRemove(c.before);
        ASSERT_TRUE(writeStoredValues(path.c_str(), c.values));
        EXPECT_EQ(stored(), c.expected);
    }
}

// Writing does not create the folder that is missing; it returns false and leaves nothing at the
// path.
TEST_F(ConfigFile, AnUnwritablePlaceReportsFailureAndCreatesNothing) {
    std::string inMissingFolder = (dir / "missing" / "ZKT.cfg").string();
    EXPECT_FALSE(writeStoredValues(inMissingFolder.c_str(), ConfigValues{}));
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder));
}

TEST_F(ConfigFile, StoredFieldsReplaceTheDetectedOnes) {
    struct Case {
        const char* what;
        DesktopMode desktop;
        std::optional<std::vector<uint8_t>> file;
        // The number of complete fields taken from the file, or -1 when there is no file to read.
        // Eight bytes hold two flags and the resolution, six bytes in all, and the two left over
        // are not enough for the depth, so the count is 3.
        int fieldsRead;
        ConfigValues expected;
    };
    const Case cases[] = {
        {"stored values override detected ones",
         {1280, 1024, 32, 85},
         std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0},
         5,
         {.soundEnabled = 0, .fullScreen = 0, .colorDepthIndex = 0, .refreshIndex = 6, .resolutionIndex = 1}},
        // Values outside the tables are not errors: the dialog keeps them and the game falls back.
        {"odd stored values are kept as they are",
         {1024, 768, 32, 75},
         std::vector<uint8_t>{2, 7, 9, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 8, 0, 0, 0},
         5,
         {.soundEnabled = 2, .fullScreen = 7, .colorDepthIndex = -1, .refreshIndex = 8, .resolutionIndex = 9}},
        // Sound, full screen, resolution and half of the depth: depth and refresh stay detected.
        {"a short file replaces only the fields it holds",
         {1280, 1024, 16, 85},
         std::vector<uint8_t>{0, 0, 5, 0, 0, 0, 0, 0},
         3,
         {.soundEnabled = 0, .fullScreen = 0, .colorDepthIndex = 0, .refreshIndex = 4, .resolutionIndex = 5}},
        {"a missing file leaves the detected values",
         {800, 600, 32, 72},
         std::nullopt,
         -1,
         {.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 1, .refreshIndex = 2, .resolutionIndex = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeOrRemove(c.file);
        ConfigValues values;
        // Detection must come before reading: it sets all five fields and would wipe out the
        // stored ones if it ran second.
        detectDesktopMode(c.desktop, values);
        EXPECT_EQ(readStoredValues(path.c_str(), values), c.fieldsRead);
        EXPECT_EQ(values, c.expected);
    }
}

// The record is first filled from 640x480 at 120 Hz, which gives resolution 0, depth 1, refresh 6
// and full screen on. These all differ from the written values, so they match afterwards only if
// the file replaced them. Sound is 1 either way and proves nothing here.
TEST_F(ConfigFile, ReadingWhatWasWrittenGivesTheSameValues) {
    const ConfigValues written{.soundEnabled = 1, .fullScreen = 0, .colorDepthIndex = 0, .refreshIndex = 4,
                               .resolutionIndex = 3};
    ASSERT_TRUE(writeStoredValues(path.c_str(), written));
    ConfigValues read;
    detectDesktopMode({640, 480, 32, 120}, read);
    ASSERT_EQ(readStoredValues(path.c_str(), read), 5);
    EXPECT_EQ(read, written);
}

// A folder or a named pipe called "ZKT.cfg" is no stored choice either, and the pipe does
// not hold the dialog up.
TEST_F(ConfigFile, AFolderOrPipeLeavesTheDetectedValues) {
    const struct {
        const char* what;
        // Puts the odd entry at the path. A failed assertion inside returns from the lambda only,
        // so the loop still goes on, with the failure recorded.
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry of the case before is still there, and neither a folder nor a pipe can be made
        // over it.
        std::filesystem::remove_all(path);
        c.make(path);
        ConfigValues values;
        detectDesktopMode({800, 600, 32, 72}, values);
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
        // plain blocking open would hang the test rather than fail it.
        EXPECT_EQ(readStoredValues(path.c_str(), values), -1);
        EXPECT_EQ(values, (ConfigValues{.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 1, .refreshIndex = 2,
                                        .resolutionIndex = 1}));
    }
}

}  // namespace
