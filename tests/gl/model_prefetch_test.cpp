#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_file.h"
#include "models/model_prefetch.h"
#include "pack_writer.h"
#include "platform/asset_budget.h"
#include "support/gl_context.h"
#include "unit/ms3d_image_builder.h"

namespace {
std::string boxes;
void recordBox(const char* text, const char* caption) { boxes += std::string(caption) + ": " + text + "\n"; }

// What loading a model file left: enough of the model to tell two loads apart, what was
// charged to the budget, and what was reported.
struct Loaded {
    bool present = false;
    int32_t vertices = 0, triangles = 0, groups = 0, materials = 0, joints = 0;
    std::vector<std::string> textureNames;
    std::vector<bool> lists;  // per slot: a display list was compiled
    uint64_t held = 0;
    uint64_t charged = 0;
    std::string messages;
    bool operator==(const Loaded& o) const {
        return present == o.present && vertices == o.vertices && triangles == o.triangles && groups == o.groups &&
               materials == o.materials && joints == o.joints && textureNames == o.textureNames &&
               lists == o.lists && held == o.held && charged == o.charged && messages == o.messages;
    }
};

std::vector<uint8_t> squareModel(int rects) {
    Ms3dImage img;
    img.materials.resize(1);
    img.materials[0].texture = "Wood.bmp";
    for (int i = 0; i < rects; ++i) img.addRectGroup(i * 2.0f, 0, i * 2.0f + 1, 1, 0);
    return img.bytes();
}

class ModelPrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << "no OpenGL context (is DISPLAY set?)";
        savedBox = modelFailureBox;
        modelFailureBox = recordBox;
        modelFailuresReported = 0;
        savedLimit = assetMemoryLimit;
        Ms3dImage orphan;
        orphan.addRectGroup(0, 0, 1, 1, -1);
        Ms3dImage::Joint joint;
        joint.name = "Arm";
        joint.parent = "Nobody";
        orphan.joints = {joint};
        std::vector<uint8_t> pack;
        std::string error;
        ASSERT_TRUE(buildPack({{"Small.ms3d", squareModel(1)},
                               {"Large.ms3d", squareModel(40)},
                               {"Orphan.ms3d", orphan.bytes()},  // its joint's parent is missing
                               {"Junk.ms3d", std::vector<uint8_t>(64, 'x')}},
                              pack, error))
            << error;
        file = tempFileWith(pack);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(readPackDirectory(directory, file, count));
    }
    void TearDown() override {
        stopModelPrefetch();
        modelFailureBox = savedBox;
        assetMemoryLimit = savedLimit;
        std::free(directory);
        if (file) std::fclose(file);
    }

    // Loads the files as the catalogue does, each into a model of its own.
    std::vector<Loaded> load(const std::vector<std::string>& files, bool prefetched) {
        if (prefetched) startModelPrefetch(files, file, directory, count);
        std::vector<Loaded> result;
        for (const std::string& name : files) {
            boxes.clear();
            modelFailuresReported = 0;
            testing::internal::CaptureStderr();
            const uint64_t before = assetMemoryHeld.load();
            std::unique_ptr<Ms3dModel> model(takePrefetchedModel(name.c_str()));
            if (!model) {
                model = std::make_unique<Ms3dModel>();
                model->loadFromPack(name.c_str(), file, directory, count);
            }
            Loaded l;
            l.charged = assetMemoryHeld.load() - before;
            l.messages = testing::internal::GetCapturedStderr() + boxes;
            l.present = !model->slots.empty();
            l.vertices = model->vertexCount;
            l.triangles = model->triangleCount;
            l.groups = model->groupCount;
            l.materials = model->materialCount;
            l.joints = model->jointCount;
            for (const ModelMaterial& m : model->materials) l.textureNames.push_back(m.textureName);
            for (size_t s = 0; s < model->slots.size(); ++s)
                l.lists.push_back(model->slotUsed[s] && model->slots[s].listId != 0);
            l.held = model->assetMemoryHeld;
            result.push_back(l);
        }
        stopModelPrefetch();
        return result;
    }

    void expectSameLoads(const std::vector<std::string>& files) {
        const std::vector<Loaded> direct = load(files, false);
        const std::vector<Loaded> prefetched = load(files, true);
        ASSERT_EQ(direct.size(), prefetched.size());
        for (size_t i = 0; i < direct.size(); ++i) EXPECT_TRUE(direct[i] == prefetched[i]) << files[i];
    }

    TestGlContext gl;
    void (*savedBox)(const char*, const char*) = nullptr;
    uint64_t savedLimit = 0;
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
};
}  // namespace

// Good, missing and damaged files: the same models, lists, charges, messages and boxes.
TEST_F(ModelPrefetch, LoadsWhatLoadingWithoutItLoadsWithTheSameReports) {
    const std::vector<std::vector<std::string>> lists = {
        {"Small.ms3d", "Large.ms3d", "Small.ms3d"},
        {"Small.ms3d", "Missing.ms3d", "Junk.ms3d", "Orphan.ms3d", "Large.ms3d"},
    };
    for (const auto& files : lists) {
        SCOPED_TRACE(testing::PrintToString(files));
        expectSameLoads(files);
    }
    const std::vector<Loaded> loaded = load({"Large.ms3d", "Junk.ms3d"}, true);
    EXPECT_EQ(loaded[0].triangles, 80);
    EXPECT_EQ(loaded[0].lists, (std::vector<bool>{false, true}));
    EXPECT_GT(loaded[0].charged, 0u);
    EXPECT_EQ(loaded[0].charged, loaded[0].held);
    EXPECT_EQ(loaded[1].messages, "Not an MS3D file.\nError: Couldn't load the model Junk.ms3d\n");
}

// The budget is charged on the main thread in load order: a model that no longer fits is
// refused at the same point of its parse, with the same words, as without the prefetch.
TEST_F(ModelPrefetch, AModelOverTheBudgetIsRefusedAsWithoutIt) {
    const std::vector<std::string> files = {"Small.ms3d", "Large.ms3d", "Small.ms3d"};
    const std::vector<Loaded> sizes = load(files, false);
    std::vector<std::vector<Loaded>> runs;
    for (bool prefetched : {false, true}) {
        // Room for the first small model and part of the large one.
        assetMemoryLimit = assetMemoryHeld.load() + sizes[0].held + sizes[1].held / 2;
        runs.push_back(load(files, prefetched));
        assetMemoryLimit = savedLimit;
    }
    for (size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(runs[0][i] == runs[1][i]) << files[i];
    EXPECT_EQ(runs[1][1].messages,
              "MS3D file does not fit in the memory left for assets.\nError: Couldn't load the model Large.ms3d\n");
    EXPECT_NE(runs[1][1].vertices, 0);   // read before the charge that failed
    EXPECT_FALSE(runs[1][1].lists[1]);  // no lists for a refused model
    EXPECT_TRUE(runs[1][2].lists[1]);   // the next small one fits again
}

// A file asked for out of the announced order ends the prefetch; every load is still right.
TEST_F(ModelPrefetch, AFileOutOfOrderEndsThePrefetchAndLoadsAsUsual) {
    startModelPrefetch({"Small.ms3d", "Large.ms3d"}, file, directory, count);
    EXPECT_EQ(takePrefetchedModel("Large.ms3d"), nullptr);
    EXPECT_EQ(takePrefetchedModel("Small.ms3d"), nullptr);  // ended: the caller loads it
    const std::vector<Loaded> direct = load({"Large.ms3d", "Small.ms3d"}, false);
    EXPECT_EQ(direct[0].triangles, 80);
}
