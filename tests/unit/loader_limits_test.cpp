// Packs made to hurt the loaders: sounds that blow up on conversion, skeletons that made the
// parent lookup quadratic, groups that repeat one triangle, and sizes declared far beyond
// anything the game shows. Each load must end with its loader's ordinary failure, without
// a hang and without memory that follows what the file claims. A few loads just inside the
// limits show that the limits leave real work alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/bmp_texture.h"
#include "assets/pack.h"
#include "assets/sound.h"
#include "models/model.h"
#include "pack_writer.h"
#include "platform/asset_budget.h"
#include "platform/audio.h"
#include "render/fonts.h"
#include "records/app_state.h"
#include "unit/ms3d_image_builder.h"
#include "support/temp_path.h"

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        path = makeTempFolder("orvane_limits_");
    }
    ~TempDir() {
        if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

void put16(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void put32(std::vector<uint8_t>& out, uint64_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The RIFF, format and data chunk headers of a plain PCM WAV whose data chunk holds
// dataBytes (the samples themselves are not included).
std::vector<uint8_t> wavHeader(uint32_t rate, uint32_t channels, uint32_t bits, uint64_t dataBytes) {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    put32(out, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * bits / 8);
    put16(out, channels * bits / 8);
    put16(out, bits);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    put32(out, dataBytes);
    return out;
}

// A whole 8-bit mono WAV: a quiet saw tooth, so the mixer has something to convert.
std::vector<uint8_t> wav8BitMono(uint32_t rate, uint32_t frames) {
    std::vector<uint8_t> out = wavHeader(rate, 1, 8, frames);
    for (uint32_t i = 0; i < frames; ++i) out.push_back(static_cast<uint8_t>(120 + i % 16));
    return out;
}

// The 54 header bytes of a 24-bit bottom-up BMP of this size (the rows not included).
std::vector<uint8_t> bmpHeader(int32_t width, int32_t height) {
    const uint64_t stride = (static_cast<uint64_t>(width) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> out = {'B', 'M'};
    put32(out, 54 + stride * static_cast<uint64_t>(height));
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    return out;
}

uint64_t bmpFileBytes(int32_t width, int32_t height) {
    return 54 + (static_cast<uint64_t>(width) * 3 + 3) / 4 * 4 * static_cast<uint64_t>(height);
}

// A pack whose entries are mostly holes: only each entry's first bytes are written, so a
// pack of gigabytes takes no room on disk. extraRecords adds that many all-zero directory
// records (empty names, size 0) after the entries.
struct SparseEntry {
    std::string name;
    uint64_t size;
    std::vector<uint8_t> head;
};

void writeSparsePack(const std::string& path, const std::vector<SparseEntry>& entries, uint64_t extraRecords = 0) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    uint64_t offset = 0;
    for (const SparseEntry& e : entries) {
        ASSERT_EQ(pwrite(fd, e.head.data(), e.head.size(), static_cast<off_t>(offset)),
                  static_cast<ssize_t>(e.head.size()));
        offset += e.size;
    }
    std::vector<uint8_t> directory;
    for (const SparseEntry& e : entries) {
        std::vector<uint8_t> record(264, 0);
        std::memcpy(record.data(), e.name.data(), e.name.size());
        for (int i = 0; i < 4; ++i) record[260 + i] = static_cast<uint8_t>(e.size >> (8 * i));
        directory.insert(directory.end(), record.begin(), record.end());
    }
    ASSERT_EQ(pwrite(fd, directory.data(), directory.size(), static_cast<off_t>(offset)),
              static_cast<ssize_t>(directory.size()));
    offset += directory.size() + extraRecords * 264;
    std::vector<uint8_t> count;
    put32(count, entries.size() + extraRecords);
    ASSERT_EQ(pwrite(fd, count.data(), 4, static_cast<off_t>(offset)), 4);
    close(fd);
}

void writePack(const std::string& path, const std::vector<PackSource>& entries) {
    std::string error;
    ASSERT_TRUE(writePackFile(path, entries, error)) << error;
}

// A pack opened as start-up opens it; closed and freed when the load is done.
struct OpenPack {
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    explicit OpenPack(const std::string& path) {
        file = std::fopen(path.c_str(), "rb");
        if (file && !readPackDirectory(directory, file, count)) {
            std::fclose(file);
            file = nullptr;
        }
    }
    ~OpenPack() {
        if (file) std::fclose(file);
        std::free(directory);
    }
};

// Kilobytes of one line of /proc/self/status ("VmRSS", "VmHWM").
uint64_t statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::strtoull(line.c_str() + prefix.size(), nullptr, 10);
    return 0;
}

struct Measured {
    double seconds = 0;
    uint64_t peakGrowthBytes = 0;  // highest resident size during the run, above the size before it
};

// Resets the kernel's high-water mark first where it allows, so each load is measured on its
// own; where it does not, only growth above the earlier peak shows.
Measured measure(const std::function<void()>& run) {
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const uint64_t base = std::max(statusKilobytes("VmRSS"), statusKilobytes("VmHWM"));
    const auto start = std::chrono::steady_clock::now();
    run();
    Measured m;
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t peak = statusKilobytes("VmHWM");
    m.peakGrowthBytes = peak > base ? (peak - base) * 1024 : 0;
    return m;
}

size_t occurrences(const std::string& text, const std::string& phrase) {
    size_t count = 0;
    for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) ++count;
    return count;
}

struct Box {
    std::string text, caption;
};
std::vector<Box> boxes;
void recordBox(const char* text, const char* caption) { boxes.push_back({text, caption}); }

// Loads one sound as start-up does; true when it left exactly one record, and that record
// holds a sample exactly when one is expected.
bool loadOneSound(const std::string& packPath, bool expectSample) {
    soundTable.clear();
    soundCount = 0;
    OpenPack pack(packPath);
    if (!pack.file) return false;
    loadSample("MovePiece1.wav", pack.file, pack.directory, pack.count);
    const bool asExpected = soundTable.size() == 1 && (soundTable[0].handle != 0) == expectSample;
    audioFreeSamples();
    return asExpected;
}

// Loads one model from the pack; true when it went through the model failure (box with its
// name, entry found) or, when it must load, loaded without one.
bool loadOneModel(const std::string& packPath, const char* name, bool expectFailure) {
    boxes.clear();
    modelFailuresReported = 0;
    OpenPack pack(packPath);
    if (!pack.file) return false;
    Ms3dModel model;
    if (!model.loadFromPack(name, pack.file, pack.directory, pack.count)) return false;
    if (!expectFailure) return boxes.empty();
    return boxes.size() == 1 && boxes[0].text == std::string("Couldn't load the model ") + name &&
           boxes[0].caption == "Error";
}

// A skeleton of count joints with names of one length, each parented to the last joint.
Ms3dImage skeleton(int count) {
    Ms3dImage img;
    img.joints.resize(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        char name[16];
        std::snprintf(name, sizeof name, "Joint%05d", j);
        img.joints[static_cast<size_t>(j)].name = name;
    }
    for (int j = 0; j + 1 < count; ++j) img.joints[static_cast<size_t>(j)].parent = img.joints.back().name;
    return img;
}

// One triangle listed copies times in each of groupCount groups.
Ms3dImage repeatedTriangle(int groupCount, int copies) {
    Ms3dImage img;
    img.addTriangle(0, 0, 1, 0, 0, 1);
    img.groups.resize(static_cast<size_t>(groupCount));
    for (Ms3dImage::Group& g : img.groups) g.triangles.assign(static_cast<size_t>(copies), 0);
    return img;
}

struct LimitCase {
    const char* what;
    // Writes the input into the folder and returns the load, which says whether it ended as
    // the loader must end for this input.
    std::function<std::function<bool()>(const TempDir&)> prepare;
    const char* reason;  // written on stderr exactly once; nullptr for a load that must succeed
};

constexpr double hangSeconds = 20;  // each load takes well under a second; the quadratic lookup took minutes
constexpr uint64_t memoryBound = 64ull << 20;

class LoaderLimits : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        appState = AppState();
        initAudio();
        savedBox = modelFailureBox;
        modelFailureBox = recordBox;
        modelFailuresReported = 0;
    }
    void TearDown() override {
        modelFailureBox = savedBox;
        audioClose();
    }
    void (*savedBox)(const char*, const char*) = nullptr;
};

}  // namespace

TEST_F(LoaderLimits, HostilePacksEndInTheLoadersOwnFailures) {
    ASSERT_TRUE(audioIsOpen());
    const std::vector<LimitCase> cases = {
        // Sounds: the record stays empty.
        {"8-bit mono WAV at 1000 Hz with 6,000,000 samples",
         [](const TempDir& dir) {
             std::string path = dir.file("sound.zkt");
             writePack(path, {{"MovePiece1.wav", wav8BitMono(1000, 6000000)}});
             return std::function<bool()>([path] { return loadOneSound(path, false); });
         },
         "over the limit of 60 seconds"},
        {"the same WAV lasting 59 seconds loads",
         [](const TempDir& dir) {
             std::string path = dir.file("sound.zkt");
             writePack(path, {{"MovePiece1.wav", wav8BitMono(1000, 59000)}});
             return std::function<bool()>([path] { return loadOneSound(path, true); });
         },
         nullptr},
        {"2 GB WAV entry in a sparse pack",
         [](const TempDir& dir) {
             std::string path = dir.file("sound.zkt");
             const uint64_t size = 2000000000;
             writeSparsePack(path, {{"MovePiece1.wav", size, wavHeader(44100, 2, 16, size - 44)}});
             return std::function<bool()>([path] { return loadOneSound(path, false); });
         },
         "Sound MovePiece1.wav: the entry is larger than the limit"},

        // Models: the model failure, reported once.
        {"65,535 joints, each parented to the last",
         [](const TempDir& dir) {
             std::string path = dir.file("model.zkt");
             writePack(path, {{"Chain.ms3d", skeleton(65535).bytes()}});
             return std::function<bool()>([path] { return loadOneModel(path, "Chain.ms3d", true); });
         },
         "MS3D file holds 65535 joints"},
        {"256 joints, each parented to the last, load",
         [](const TempDir& dir) {
             std::string path = dir.file("model.zkt");
             writePack(path, {{"Chain.ms3d", skeleton(256).bytes()}});
             return std::function<bool()>([path] { return loadOneModel(path, "Chain.ms3d", false); });
         },
         nullptr},
        {"200 groups of 65,535 copies of one triangle (26 MB)",
         [](const TempDir& dir) {
             std::string path = dir.file("model.zkt");
             writePack(path, {{"Board.ms3d", repeatedTriangle(200, 65535).bytes()}});
             return std::function<bool()>([path] { return loadOneModel(path, "Board.ms3d", true); });
         },
         "MS3D file is larger than the limit"},
        {"2 groups of 65,535 copies of one triangle (256 kB)",
         [](const TempDir& dir) {
             std::string path = dir.file("model.zkt");
             writePack(path, {{"Board.ms3d", repeatedTriangle(2, 65535).bytes()}});
             return std::function<bool()>([path] { return loadOneModel(path, "Board.ms3d", true); });
         },
         "MS3D file holds 131070 triangle indices in its groups"},

        // Declared sizes: textures 0, no font sheet, no directory, no pack built.
        {"font sheet declaring 16384 x 43690 pixels in a sparse 2 GB pack",
         [](const TempDir& dir) {
             std::string path = dir.file("font.zkt");
             writeSparsePack(path, {{"Font0.bmp", bmpFileBytes(16384, 43690), bmpHeader(16384, 43690)}});
             return std::function<bool()>([path] {
                 fontTexture[0] = 0;
                 glyphCellWidth = 0;
                 OpenPack pack(path);
                 if (!pack.file) return false;
                 loadFonts(pack.file, pack.directory, pack.count);
                 return fontTexture[0] == 0 && glyphCellWidth == 0;
             });
         },
         "Bitmap Font0.bmp: the entry is larger than the limit"},
        {"bitmap 8192 pixels wide",
         [](const TempDir& dir) {
             std::string path = dir.file("texture.zkt");
             std::vector<uint8_t> bmp = bmpHeader(8192, 8);
             bmp.resize(bmpFileBytes(8192, 8), 0x80);
             writePack(path, {{"Wide.bmp", bmp}});
             return std::function<bool()>([path] {
                 OpenPack pack(path);
                 return pack.file && loadTextureFromPack("Wide.bmp", pack.file, pack.directory, pack.count) == 0;
             });
         },
         "Bitmap Wide.bmp: 8192 x 8 pixels is over the limit of 4096 on a side"},
        {"bitmap of 4096 x 16 pixels decodes",
         [](const TempDir& dir) {
             std::string path = dir.file("texture.zkt");
             std::vector<uint8_t> bmp = bmpHeader(4096, 16);
             bmp.resize(bmpFileBytes(4096, 16), 0x80);
             writePack(path, {{"Wide.bmp", bmp}});
             return std::function<bool()>([path] {
                 OpenPack pack(path);
                 BmpLayout layout;
                 std::vector<uint8_t> rgb;
                 return pack.file &&
                        loadBmpPixelsFromPack("Wide.bmp", pack.file, pack.directory, pack.count, layout, rgb) &&
                        layout.width == 4096 && rgb.size() == 4096u * 3 * 16;
             });
         },
         nullptr},
        {"2^23 empty directory records in a sparse 2.2 GB pack",
         [](const TempDir& dir) {
             std::string path = dir.file("records.zkt");
             writeSparsePack(path, {}, uint64_t{1} << 23);
             return std::function<bool()>([path] {
                 std::FILE* file = std::fopen(path.c_str(), "rb");
                 PackEntry* directory = nullptr;
                 uint32_t count = 7;
                 const bool refused = file && !readPackDirectory(directory, file, count) && directory == nullptr &&
                                      count == 0;
                 if (file) std::fclose(file);
                 std::free(directory);
                 return refused;
             });
         },
         "more than the 16384 a pack may hold"},
        {"zktpack create with a sparse 4.3 GB input",
         [](const TempDir& dir) {
             std::string input = dir.file("Huge.bmp");
             std::string output = dir.file("out.zkt");
             int fd = open(input.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             EXPECT_EQ(ftruncate(fd, 4300000000LL), 0);
             close(fd);
             return std::function<bool()>([input, output] {
                 std::string error;
                 const bool refused = !writePackFromFiles(output, {{"Huge.bmp", input}}, error);
                 std::fprintf(stderr, "zktpack: %s\n", error.c_str());
                 struct stat status;
                 return refused && stat(output.c_str(), &status) != 0;
             });
         },
         "is larger than 4 GiB"},
    };

    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::function<bool()> load = c.prepare(dir);
        bool endedAsExpected = false;
        testing::internal::CaptureStderr();
        const Measured m = measure([&] { endedAsExpected = load(); });
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(endedAsExpected);
        if (c.reason) {
            EXPECT_EQ(occurrences(messages, c.reason), 1u) << messages;
        } else {
            EXPECT_EQ(occurrences(messages, "limit"), 0u) << messages;
        }
        EXPECT_LT(m.seconds, hangSeconds);
        EXPECT_LT(m.peakGrowthBytes, memoryBound);
        std::printf("%-70s %7.3f s %8.1f MB\n", c.what, m.seconds, static_cast<double>(m.peakGrowthBytes) / 1e6);
    }
}

// The budget bounds the sum of what loads keep: a load that would pass it fails as over a
// limit, and what a destroyed model held can be used again.
TEST_F(LoaderLimits, AssetBudgetBoundsTheSumOfLoads) {
    const uint64_t savedLimit = assetMemoryLimit;
    const std::vector<uint8_t> model = repeatedTriangle(1, 65535).bytes();  // about 13 MB kept
    assetMemoryLimit = assetMemoryHeld.load() + (20ull << 20);

    auto parse = [&](Ms3dModel& m) {
        const char* failure = "";
        const bool ok = parseMs3dImage(m, model.data(), model.size(), &failure);
        return ok ? std::string() : std::string(failure);
    };
    {
        Ms3dModel first;
        EXPECT_EQ(parse(first), "");
        EXPECT_GT(first.assetMemoryHeld, 12ull << 20);
        Ms3dModel second;
        EXPECT_EQ(parse(second), "MS3D file does not fit in the memory left for assets.");

        // Bitmaps past the budget are refused on their header, before their rows are read.
        TempDir dir;
        std::vector<uint8_t> bmp = bmpHeader(4096, 512);
        bmp.resize(bmpFileBytes(4096, 512), 0x40);
        writePack(dir.file("texture.zkt"), {{"Big.bmp", bmp}});
        OpenPack pack(dir.file("texture.zkt"));
        std::vector<uint8_t> bytes;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readBitmapEntry("Big.bmp", pack.file, pack.directory, pack.count, bytes));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Bitmap Big.bmp: 4096 x 512 pixels do not fit in the memory left for assets.\n");
        EXPECT_TRUE(bytes.empty());
    }
    Ms3dModel third;
    EXPECT_EQ(parse(third), "");
    assetMemoryLimit = savedLimit;
}
