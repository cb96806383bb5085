#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_file.h"
#include "assets/bitmap_prefetch.h"
#include "assets/bmp_texture.h"
#include "gl/model_test_bmp.h"
#include "pack_writer.h"
#include "platform/ascii_case.h"
#include "platform/asset_budget.h"
#include "support/gl_context.h"

namespace {
using Bytes = std::vector<uint8_t>;

struct Texture {
    int width = 0;
    int height = 0;
    Bytes rgb;
    bool operator==(const Texture& other) const {
        return width == other.width && height == other.height && rgb == other.rgb;
    }
};

Texture readTexture(uint32_t name) {
    Texture t;
    if (name == 0) return t;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.height);
    t.rgb.assign(static_cast<size_t>(t.width) * t.height * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!t.rgb.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, t.rgb.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return t;
}

Bytes picture(int width, int height, uint32_t seed) {
    TestPicture p(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.at(x, y) = (seed * 2654435761u + static_cast<uint32_t>(y * width + x) * 40503u) & 0xFFFFFF;
    return p.bmp();
}

// What loading a list of names gave: the textures, which of them were made, and stderr.
struct Loaded {
    std::vector<Texture> textures;
    std::vector<uint32_t> names;
    std::string messages;
};

class BitmapPrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << "no OpenGL context (is DISPLAY set?)";
        Bytes wide = picture(5000, 1, 7);  // over the side limit
        std::vector<uint8_t> pack;
        std::string error;
        ASSERT_TRUE(buildPack({{"A.bmp", picture(4, 2, 1)},
                               {"B.bmp", picture(3, 3, 2)},  // rows padded to 12 bytes
                               {"C.bmp", picture(8, 8, 3)},
                               {"Wide.bmp", wide},
                               {"Bad.bmp", Bytes{'B', 'M', 0, 0}}},
                              pack, error))
            << error;
        file = tempFileWith(pack);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(readPackDirectory(directory, file, count));
        savedLimit = assetMemoryLimit;
    }
    void TearDown() override {
        stopSharingTextures();
        stopBitmapPrefetch();
        assetMemoryLimit = savedLimit;
        std::free(directory);
        if (file) std::fclose(file);
    }

    Loaded load(const std::vector<std::string>& names, bool prefetched, bool sharing = false) {
        if (prefetched) startBitmapPrefetch(names, file, directory, count);
        if (sharing) startSharingTextures();
        Loaded loaded;
        testing::internal::CaptureStderr();
        for (const std::string& name : names)
            loaded.names.push_back(loadTextureFromPack(name.c_str(), file, directory, count));
        loaded.messages = testing::internal::GetCapturedStderr();
        if (sharing) stopSharingTextures();
        stopBitmapPrefetch();
        for (uint32_t name : loaded.names) loaded.textures.push_back(readTexture(name));
        return loaded;
    }

    // Both runs made textures at the same places, in the order of the names.
    static void expectSameLoads(const Loaded& direct, const Loaded& prefetched) {
        ASSERT_EQ(direct.names.size(), prefetched.names.size());
        uint32_t lastPrefetched = 0;
        for (size_t i = 0; i < direct.names.size(); ++i) {
            EXPECT_EQ(direct.names[i] == 0, prefetched.names[i] == 0) << i;
            EXPECT_TRUE(direct.textures[i] == prefetched.textures[i]) << i;
            if (prefetched.names[i] != 0) {
                EXPECT_GT(prefetched.names[i], lastPrefetched) << i;
                lastPrefetched = prefetched.names[i];
            }
        }
        EXPECT_EQ(direct.messages, prefetched.messages);
    }

    TestGlContext gl;
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    uint64_t savedLimit = 0;
};
}  // namespace

TEST_F(BitmapPrefetch, LoadsWhatLoadingWithoutItLoadsWithTheSameMessages) {
    const std::vector<std::vector<std::string>> lists = {
        {"A.bmp", "B.bmp", "C.bmp"},
        {"A.bmp", "Missing.bmp", "Wide.bmp", "Bad.bmp", "b.bmp", "A.bmp", "C.bmp"},
        {"Wide.bmp"},
        {},
    };
    for (const auto& names : lists) {
        SCOPED_TRACE(testing::PrintToString(names));
        const Loaded direct = load(names, false);
        const Loaded prefetched = load(names, true);
        expectSameLoads(direct, prefetched);
    }
    const Loaded check = load({"A.bmp", "Wide.bmp"}, true);
    EXPECT_NE(check.names[0], 0u);
    EXPECT_EQ(check.names[1], 0u);
    EXPECT_EQ(check.messages, "Bitmap Wide.bmp: 5000 x 1 pixels is over the limit of 4096 on a side.\n");
}

// The budget is checked and charged on the main thread in load order, whatever the worker has
// read ahead: the same bitmaps are refused, with the same words, and the same is charged.
TEST_F(BitmapPrefetch, TheBudgetRefusesTheSameBitmapsInLoadOrder) {
    const std::vector<std::string> names = {"A.bmp", "B.bmp", "C.bmp", "A.bmp"};
    // A (32 bytes as texels) and B (36) fit, C (256) does not, the second A (32) just does.
    std::vector<Loaded> runs;
    std::vector<uint64_t> charged;
    for (bool prefetched : {false, true}) {
        const uint64_t before = assetMemoryHeld.load();
        assetMemoryLimit = before + 100;
        runs.push_back(load(names, prefetched));
        charged.push_back(assetMemoryHeld.load() - before);
        assetMemoryLimit = savedLimit;
    }
    expectSameLoads(runs[0], runs[1]);
    EXPECT_EQ(runs[1].messages, "Bitmap C.bmp: 8 x 8 pixels do not fit in the memory left for assets.\n");
    EXPECT_EQ(runs[1].names[2], 0u);
    EXPECT_NE(runs[1].names[3], 0u);
    EXPECT_EQ(charged[0], 100u);
    EXPECT_EQ(charged[1], 100u);
}

// A bitmap prepared while the budget looked spent is read again when it fits by its upload.
TEST_F(BitmapPrefetch, ABitmapPreparedOverTheBudgetIsReadWhenItFitsAtItsUpload) {
    assetMemoryLimit = assetMemoryHeld.load();
    PreparedBitmap bitmap;
    prepareBitmap("C.bmp", file, directory, count, bitmap);
    ASSERT_EQ(bitmap.state, PreparedBitmap::State::overBudget);
    EXPECT_TRUE(bitmap.bytes.empty());
    assetMemoryLimit = savedLimit;
    testing::internal::CaptureStderr();
    const uint32_t texture = uploadPreparedBitmap(bitmap, file, directory, count);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(readTexture(texture) == readTexture(loadTextureFromPack("C.bmp", file, directory, count)));
}

// A name asked for out of the announced order ends the prefetch; every load is still right.
TEST_F(BitmapPrefetch, ANameOutOfOrderEndsThePrefetchAndLoadsAsUsual) {
    const Loaded direct = load({"B.bmp", "A.bmp", "C.bmp"}, false);
    startBitmapPrefetch({"A.bmp", "B.bmp", "C.bmp"}, file, directory, count);
    Loaded loaded;
    for (const char* name : {"B.bmp", "A.bmp", "C.bmp"})
        loaded.names.push_back(loadTextureFromPack(name, file, directory, count));
    PreparedBitmap none;
    EXPECT_FALSE(takePrefetchedBitmap("C.bmp", none));
    for (uint32_t name : loaded.names) loaded.textures.push_back(readTexture(name));
    expectSameLoads(direct, loaded);
}

// While sharing, a name asked for again gets the texture made for its first load, whatever
// the case of its letters; everything else (texels, refusals and their words, what the budget
// is charged, the prefetch's order) is what loading each one by itself gives.
TEST_F(BitmapPrefetch, ANameLoadedAgainWhileSharingGetsTheSameTextureAndTheSameCharge) {
    struct Case {
        std::vector<std::string> names;
        uint64_t budget;  // bytes over what is held; 0: no limit
    };
    const std::vector<Case> cases = {
        {{"A.bmp", "B.bmp", "a.BMP", "Missing.bmp", "A.bmp", "C.bmp", "b.bmp"}, 0},
        {{"Wide.bmp", "Bad.bmp", "Wide.bmp", "Bad.bmp", "A.bmp"}, 0},
        // A (32 bytes as texels) and B (36) fit, C (256) does not, the second A (32) just
        // does, the third A no longer.
        {{"A.bmp", "B.bmp", "C.bmp", "A.bmp", "A.bmp"}, 100},
    };
    for (const Case& c : cases) {
        for (bool prefetched : {false, true}) {
            SCOPED_TRACE(testing::PrintToString(c.names) + (prefetched ? " prefetched" : ""));
            std::vector<Loaded> runs;
            std::vector<uint64_t> charged;
            for (bool sharing : {false, true}) {
                const uint64_t before = assetMemoryHeld.load();
                if (c.budget != 0) assetMemoryLimit = before + c.budget;
                runs.push_back(load(c.names, prefetched, sharing));
                charged.push_back(assetMemoryHeld.load() - before);
                assetMemoryLimit = savedLimit;
            }
            const Loaded& copies = runs[0];
            const Loaded& shared = runs[1];
            EXPECT_EQ(charged[0], charged[1]);
            EXPECT_EQ(copies.messages, shared.messages);
            ASSERT_EQ(copies.names.size(), shared.names.size());
            for (size_t i = 0; i < c.names.size(); ++i) {
                EXPECT_EQ(copies.names[i] == 0, shared.names[i] == 0) << i;
                EXPECT_TRUE(copies.textures[i] == shared.textures[i]) << i;
                // The first load of the same entry made by then, if any, is the one given.
                uint32_t first = 0;
                for (size_t j = 0; j < i && first == 0; ++j)
                    if (shared.names[j] != 0 && equalsIgnoringAsciiCase(c.names[j], c.names[i])) first = shared.names[j];
                if (shared.names[i] == 0) continue;
                if (first != 0) {
                    EXPECT_EQ(shared.names[i], first) << i;
                } else {
                    for (size_t j = 0; j < i; ++j) EXPECT_NE(shared.names[i], shared.names[j]) << i << " " << j;
                }
            }
        }
    }
    // The budget case: the third A is refused, the second is the first's texture.
    const Loaded check = [&] {
        assetMemoryLimit = assetMemoryHeld.load() + 100;
        Loaded loaded = load({"A.bmp", "B.bmp", "C.bmp", "A.bmp", "A.bmp"}, true, true);
        assetMemoryLimit = savedLimit;
        return loaded;
    }();
    EXPECT_EQ(check.names[3], check.names[0]);
    EXPECT_EQ(check.names[4], 0u);
    EXPECT_EQ(check.messages, "Bitmap C.bmp: 8 x 8 pixels do not fit in the memory left for assets.\n"
                              "Bitmap A.bmp: 4 x 2 pixels do not fit in the memory left for assets.\n");
    // Stopped: the same name makes a texture of its own again.
    EXPECT_NE(loadTextureFromPack("A.bmp", file, directory, count), check.names[0]);
}
