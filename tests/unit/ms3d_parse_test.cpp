/*
 * Builds small MS3D images in memory, feeds them to the model parser and checks both what a good
 * image becomes and how a bad one is refused. The tests start from one sample image, spoil or
 * stretch a copy, turn it into bytes and parse them, either directly through parseMs3dImage, which
 * hands back a reason, or through the model's load methods, which also report to stderr and a
 * message box. The box is reached through a function pointer that the fixture replaces with a
 * recorder, so no window opens and the texts can be compared. The failure counter is global and
 * decides whether a box appears, so it has to be zeroed before a case that expects one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "models/model.h"
#include "pack_writer.h"
#include "unit/ms3d_image_builder.h"
#include "support/temp_path.h"

namespace {

// One recorded call of the failure box, held as copies so that it outlives the caller's text
// buffers.
struct Box {
    std::string text, caption;
};
// Global because the hook is a plain function pointer and cannot carry a fixture object with it.
std::vector<Box> boxes;
void recordBox(const char* text, const char* caption) { boxes.push_back({text, caption}); }

// Swaps the failure box for the recorder around each test and puts the former function back
// afterwards, so the hook does not leak into other tests of the same program.
class Ms3dLoad : public ::testing::Test {
protected:
    void SetUp() override {
        boxes.clear();
        // The counter outlives a test. Left above zero by an earlier failure, it would suppress
        // the box that the next test waits for.
        modelFailuresReported = 0;
        saved_ = modelFailureBox;
        modelFailureBox = recordBox;
    }
    void TearDown() override { modelFailureBox = saved_; }
    void (*saved_)(const char*, const char*) = nullptr;
};

// A small valid model: two materials, groups in slot 0, slot 1 and none, a two-joint skeleton.
Ms3dImage sampleImage() {
    Ms3dImage img;
    img.materials.resize(2);
    img.materials[0].texture = ".\\wood.bmp";
    img.materials[0].alphaMap = "..\\maps\\a.bmp";
    img.materials[1].texture = "...";
    img.materials[1].alphaMap = "dir/.\\x.bmp";
    // Each group adds 6 vertices and 2 triangles, giving 18 and 6 in all; the last argument is the
    // material index, where -1 means none and 5 lies outside the two materials on purpose.
    img.addRectGroup(0, 0, 1, 1, -1);
    img.addRectGroup(1, 0, 2, 1, 0);
    img.addRectGroup(2, 0, 3, 1, 5);
    // Values that differ from their own mirror image under t but are equal in s and t, so the test
    // can tell that t alone is flipped: 0.25 becomes 0.75 in t and stays 0.25 in s.
    img.triangles[0].t[0] = 0.25f;
    img.triangles[0].s[0] = 0.25f;
    Ms3dImage::Joint root;
    root.name = "Root";
    Ms3dImage::Joint child;
    child.name = "Arm";
    // Spelled unlike "Root" so that finding the parent depends on folding case.
    child.parent = "ROOT";
    // Key times are stored in seconds and come out in milliseconds: 0.5 becomes 500, and 0.25
    // below becomes 250.
    child.translationKeys.push_back({0.5f, {1, 2, 3}});
    child.rotationKeys.push_back({0.25f, {0.1f, 0.2f, 0.3f}});
    img.joints = {root, child};
    img.fps = 24.0f;
    img.totalFrames = 30;
    return img;
}

TEST_F(Ms3dLoad, ParsesEveryRecordAsStored) {
    std::vector<uint8_t> data = sampleImage().bytes();
    Ms3dModel model;
    const char* failure = nullptr;
    ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), &failure)) << failure;

    EXPECT_EQ(model.vertexCount, 18);
    EXPECT_EQ(model.triangleCount, 6);
    ASSERT_EQ(model.groupCount, 3);
    EXPECT_EQ(model.materialCount, 2);
    // With 6 vertices to a group, vertex 7 is the second one of group 1, whose rectangle runs from
    // x = 1 to x = 2.
    EXPECT_EQ(model.vertices[7].location[0], 2.0f);
    EXPECT_EQ(model.vertices[7].boneId, -1);
    EXPECT_EQ(model.triangles[0].t[0], 0.75f);  // 1 - t
    EXPECT_EQ(model.triangles[0].t[2], 0.0f);
    EXPECT_EQ(model.triangles[0].s[0], 0.25f);  // s unchanged
    // Triangle 3 is the second of group 1, so its last corner is that group's last vertex, 6 + 5 =
    // 11.
    EXPECT_EQ(model.triangles[3].vertexIndices[2], 11);
    EXPECT_EQ(model.triangles[3].normals[1][2], 1.0f);
    EXPECT_EQ(model.groups[1].materialIndex, 0);
    EXPECT_EQ(model.groups[2].materialIndex, 5);
    EXPECT_EQ(model.groups[0].triangleIndices, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(model.materials[0].diffuse[0], 0.8f);
    EXPECT_EQ(model.materials[0].texture, 0u);

    // Slot 0 for no material, slot 1 for material 0; material 5 of 2 belongs to no slot.
    EXPECT_EQ(model.slotUsed, (std::vector<uint8_t>{1, 1, 0}));
    ASSERT_EQ(model.slots.size(), 3u);
    // Parsing alone leaves the list ids at 0, so this test needs no graphics context.
    for (const MaterialSlot& slot : model.slots) EXPECT_EQ(slot.listId, 0u);

    // 30 frames at 24 per second last 1.25 seconds, kept as 1250 ms.
    EXPECT_DOUBLE_EQ(model.totalTimeMs, 1250.0);
    EXPECT_EQ(model.animationFps, 24.0f);
    EXPECT_EQ(model.totalFrames, 30);

    ASSERT_EQ(model.jointCount, 2);
    EXPECT_EQ(model.joints[0].parent, -1);
    EXPECT_EQ(model.joints[1].parent, 0);  // "ROOT" finds "Root"
    ASSERT_EQ(model.joints[1].translationKeyCount, 1);
    ASSERT_EQ(model.joints[1].rotationKeyCount, 1);
    EXPECT_EQ(model.joints[1].translationKeys[0].timeMs, 500.0f);
    EXPECT_EQ(model.joints[1].translationKeys[0].values[1], 2.0f);
    EXPECT_EQ(model.joints[1].translationKeys[0].jointIndex, 1);
    EXPECT_EQ(model.joints[1].rotationKeys[0].timeMs, 250.0f);
    EXPECT_EQ(model.joints[1].rotationKeys[0].values[2], 0.3f);
}

// Dots and backslashes are dropped from the front until another character comes: "..\maps\a.bmp"
// loses three characters but keeps its inner backslash, and "dir/.\x.bmp" starts with a letter, so
// it is left alone.
TEST_F(Ms3dLoad, StripsLeadingDotsAndBackslashesFromTextureNames) {
    std::vector<uint8_t> data = sampleImage().bytes();
    Ms3dModel model;
    ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), nullptr));
    EXPECT_EQ(model.materials[0].textureName, "wood.bmp");
    EXPECT_EQ(model.materials[0].alphaMapName, "maps\\a.bmp");
    EXPECT_EQ(model.materials[1].textureName, "...");  // nothing would remain: kept whole
    EXPECT_EQ(model.materials[1].alphaMapName, "dir/.\\x.bmp");
}

TEST_F(Ms3dLoad, NameFieldsWithoutTerminatorEndAtTheirField) {
    Ms3dImage img = sampleImage();
    // Fills the 128-byte field to its last byte. A reader that looked for a terminator would run
    // on into the alpha map name stored next, which is why that name is checked as well.
    img.materials[0].texture = std::string(128, 'w');
    img.joints[0].name = std::string(32, 'R');
    // The 32-byte joint names are full too, and differ in case, so the comparison must both stop
    // at the field's width and fold letters.
    img.joints[1].parent = std::string(32, 'r');
    std::vector<uint8_t> data = img.bytes();
    Ms3dModel model;
    ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), nullptr));
    EXPECT_EQ(model.materials[0].textureName, std::string(128, 'w'));
    EXPECT_EQ(model.materials[0].alphaMapName, "maps\\a.bmp");
    EXPECT_EQ(model.joints[1].parent, 0);
}

TEST_F(Ms3dLoad, BytesAfterTheJointsChangeNothing) {
    Ms3dImage img = sampleImage();
    std::vector<uint8_t> plain = img.bytes();
    img.trailer = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<uint8_t> trailed = img.bytes();
    Ms3dModel a, b;
    ASSERT_TRUE(parseMs3dImage(a, plain.data(), plain.size(), nullptr));
    ASSERT_TRUE(parseMs3dImage(b, trailed.data(), trailed.size(), nullptr));
    ASSERT_EQ(a.triangleCount, b.triangleCount);
    for (int i = 0; i < a.vertexCount; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(a.vertices[i].location[c], b.vertices[i].location[c]);
    EXPECT_EQ(a.jointCount, b.jointCount);
    EXPECT_EQ(a.joints[1].translationKeyCount, b.joints[1].translationKeyCount);
}

TEST_F(Ms3dLoad, RefusedImagesReportTheSourceAndTheReason) {
    struct Case {
        const char* what;
        void (*spoil)(Ms3dImage&);
        const char* line;
    };
    // The index rows use the first value past the end: 18 for vertices 0 to 17, 6 for triangles 0
    // to 5, 2 for bones 0 and 1; bone -2 fails because -1 is the one negative value that means no
    // bone. Group indices are summed as the groups are read: 2 from group 0 plus 65535 from group
    // 1 gives the 65537 in the message, and group 2 is not counted any more.
    const Case cases[] = {
        {"magic", [](Ms3dImage& i) { i.magic = "MS3D000001"; }, "Not an MS3D file.\n"},
        {"version 2", [](Ms3dImage& i) { i.version = 2; }, "I know nothing about MS3D v1.2\n"},
        {"missing parent", [](Ms3dImage& i) { i.joints[1].parent = "Rooty"; },
         "Unable to find parent bone in MS3D file\n"},
        {"vertex index", [](Ms3dImage& i) { i.triangles[2].v[1] = 18; }, "MS3D file holds an index out of range.\n"},
        {"triangle index", [](Ms3dImage& i) { i.groups[0].triangles[1] = 6; },
         "MS3D file holds an index out of range.\n"},
        {"bone index", [](Ms3dImage& i) { i.vertices[3].bone = 2; }, "MS3D file holds an index out of range.\n"},
        {"negative bone", [](Ms3dImage& i) { i.vertices[3].bone = -2; }, "MS3D file holds an index out of range.\n"},
        {"vertices", [](Ms3dImage& i) { i.vertices.resize(32769, {0, 0, 0, -1}); },
         "MS3D file holds 32769 vertices, more than the 32768 a model may have.\n"},
        {"triangles", [](Ms3dImage& i) { i.triangles.resize(32769, i.triangles[0]); },
         "MS3D file holds 32769 triangles, more than the 32768 a model may have.\n"},
        {"triangle indices", [](Ms3dImage& i) { i.groups[1].triangles.assign(65535, 0); },
         "MS3D file holds 65537 triangle indices in its groups, more than the 65536 a model may have.\n"},
        {"materials", [](Ms3dImage& i) { i.materials.resize(129); },
         "MS3D file holds 129 materials, more than the 128 a model may have.\n"},
        {"joints", [](Ms3dImage& i) { i.joints.resize(257); },
         "MS3D file holds 257 joints, more than the 256 a model may have.\n"},
        {"keyframes",
         [](Ms3dImage& i) {
             // The arm keeps its one translation key, so the sum is 2 + 1 + 65534 = 65537, one
             // above the limit; the limit is on the whole model, not on a joint.
             i.joints[0].translationKeys.resize(2, {0, {0, 0, 0}});
             i.joints[1].rotationKeys.resize(65534, {0, {0, 0, 0}});
         },
         "MS3D file holds 65537 keyframes, more than the 65536 a model may have.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // Without this reset only the first row would record a box and the later rows would fail
        // on the size check.
        modelFailuresReported = 0;
        Ms3dImage img = sampleImage();
        c.spoil(img);
        std::vector<uint8_t> data = img.bytes();
        Ms3dModel model;
        ::testing::internal::CaptureStderr();
        // Goes through the model's own method rather than parseMs3dImage, because this is the path
        // that prints the reason with a line break and shows the box with the source name.
        EXPECT_FALSE(model.parseModelData(data.data(), data.size(), "Knight.ms3d"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Couldn't load the model Knight.ms3d");
        EXPECT_EQ(boxes[0].caption, "Error");
    }
}

// Every count exactly at its limit, all in one model, still loads.
TEST_F(Ms3dLoad, CountsAtTheirLimitsLoad) {
    Ms3dImage img = sampleImage();
    img.vertices.resize(32768, {0, 0, 0, -1});
    img.triangles.resize(32768, img.triangles[0]);
    // The other two groups hold 2 indices each, so 65532 + 4 reaches 65536 exactly.
    img.groups[0].triangles.assign(65536 - 4, 1);
    img.materials.resize(128);
    img.joints.resize(256);
    // The arm already has one translation and one rotation key, which leaves 65534 for the root.
    img.joints[0].rotationKeys.resize(65536 - 2, {0, {0, 0, 0}});
    std::vector<uint8_t> data = img.bytes();
    Ms3dModel model;
    const char* failure = nullptr;
    ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), &failure)) << failure;
    EXPECT_EQ(model.vertexCount, 32768);
    EXPECT_EQ(model.groups[0].triangleCount, 65532);
    EXPECT_EQ(model.jointCount, 256);
}

// A parent is the first joint of its name, A-Z folded, wherever it lies in the file.
TEST_F(Ms3dLoad, ParentIsTheFirstJointOfItsName) {
    Ms3dImage img = sampleImage();
    img.joints.resize(5);
    img.joints[2].name = "arm";      // a second "Arm": never a parent
    img.joints[2].parent = "leg";    // found further on
    img.joints[3].name = "Leg";
    img.joints[3].parent = "aRM";
    img.joints[4].name = "Hand";
    img.joints[4].parent = "Leg";
    std::vector<uint8_t> data = img.bytes();
    Ms3dModel model;
    ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), nullptr));
    // Joint 2 finds "Leg" further on at 3, while joint 3's "aRM" matches both 1 and 2 and takes 1.
    const int32_t expected[] = {-1, 0, 3, 1, 3};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(model.joints[static_cast<size_t>(j)].parent, expected[j]) << j;
}

TEST_F(Ms3dLoad, VersionThreeAndAboveReadAlike) {
    // Version 2 is refused in the table above, so 3 is the lowest accepted; 77 shows that a high
    // number is not turned away.
    for (int32_t version : {3, 4, 77}) {
        Ms3dImage img = sampleImage();
        img.version = version;
        std::vector<uint8_t> data = img.bytes();
        Ms3dModel model;
        EXPECT_TRUE(parseMs3dImage(model, data.data(), data.size(), nullptr)) << version;
        EXPECT_EQ(model.jointCount, 2);
    }
}

// Every cut of a valid image is refused: each prefix lives in a buffer of exactly its own
// size, so a read past the end shows under AddressSanitizer.
TEST_F(Ms3dLoad, EveryTruncatedImageIsRefused) {
    // The sample has no trailer, so its last byte still belongs to a joint. With trailing bytes
    // the longest prefixes would be complete models and would parse.
    const std::vector<uint8_t> full = sampleImage().bytes();
    for (size_t length = 0; length < full.size(); ++length) {
        std::unique_ptr<uint8_t[]> cut(new uint8_t[length ? length : 1]);
        std::copy(full.begin(), full.begin() + static_cast<long>(length), cut.get());
        Ms3dModel model;
        const char* failure = nullptr;
        ASSERT_FALSE(parseMs3dImage(model, cut.get(), length, &failure)) << length;
        ASSERT_NE(failure, nullptr);
    }
}

TEST_F(Ms3dLoad, CountsLargerThanTheImageAreRefusedBeforeAllocating) {
    std::vector<uint8_t> data = sampleImage().bytes();
    // The count follows the 10-byte magic and the 4-byte version, low byte first, so offsets 14
    // and 15 hold it. 0x7FFF is 32767, which passes the limit of 32768 and leaves the size check
    // to refuse it.
    data[14] = 0xFF;  // vertex count 0x7FFF: within the vertex limit, far beyond the image
    data[15] = 0x7F;
    Ms3dModel model;
    const char* failure = nullptr;
    EXPECT_FALSE(parseMs3dImage(model, data.data(), data.size(), &failure));
    EXPECT_STREQ(failure, "MS3D file is truncated.");
    EXPECT_EQ(model.vertexCount, 0);
}

TEST_F(Ms3dLoad, FailureTextIsCutToTwoHundredBytes) {
    const std::string name(300, 'n');
    reportModelLoadFailure(name.c_str());
    ASSERT_EQ(boxes.size(), 1u);
    // 200 bytes with the terminator leave 199 characters: the 24 of "Couldn't load the model " and
    // 175 of the 300 letters.
    EXPECT_EQ(boxes[0].text.size(), 199u);
    EXPECT_EQ(boxes[0].text.rfind("Couldn't load the model nnn", 0), 0u);
}

// A damaged pack fails model after model: the first shows the box, the rest only stderr, and
// each still ends the program.
TEST_F(Ms3dLoad, OnlyTheFirstFailureOfARunShowsTheBox) {
    reportModelLoadFailure("First.ms3d");
    reportModelLoadFailure("Second.ms3d");
    reportModelLoadFailure("Third.ms3d");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Couldn't load the model First.ms3d");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(modelFailuresReported, 3);
}

TEST_F(Ms3dLoad, PackLoadIsSilentForMissingNamesAndReportsBadModels) {
    std::string error;
    std::vector<uint8_t> pack;
    ASSERT_TRUE(buildPack({{"Broken.ms3d", {'M', 'S', '3', 'D'}}, {"Other.bin", {1, 2, 3}}}, pack, error)) << error;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(pack.data(), 1, pack.size(), file);
    // The same stream is read next, and C requires a flush or a reposition between writing and
    // reading.
    std::fflush(file);
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(readPackDirectory(directory, file, count));

    Ms3dModel missing;
    // A name the pack does not hold gives false with no box and leaves the model empty, so a
    // caller can tell absence from damage.
    EXPECT_FALSE(missing.loadFromPack("Pawn.ms3d", file, directory, count));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(missing.vertexCount, 0);
    EXPECT_TRUE(missing.slots.empty());

    Ms3dModel broken;
    ::testing::internal::CaptureStderr();
    // The lookup ignores case, and the box repeats the name as asked for, not as the pack spells
    // it.
    EXPECT_TRUE(broken.loadFromPack("broken.MS3D", file, directory, count));  // found: true whatever the parse said
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Not an MS3D file.\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Couldn't load the model broken.MS3D");
    std::free(directory);  // the pack reader allocates with realloc
    std::fclose(file);
}

TEST_F(Ms3dLoad, FileLoadReportsAnUnopenableFile) {
    Ms3dModel model;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(model.loadFromFile("/nonexistent/dir/Model.ms3d"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Couldn't open the model file.\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Couldn't load the model /nonexistent/dir/Model.ms3d");

    // An opened file is parsed; a bad one is reported with its path but the load is true.
    std::string path;
    int fd = makeTempFile("orvane_ms3d_parse_", path);
    ASSERT_GE(fd, 0);
    // The stream takes over the descriptor, so fclose below closes both.
    std::FILE* f = fdopen(fd, "wb");
    // Writes 11 bytes: a valid magic and one byte of the four-byte version, so the image passes
    // the magic check and fails as truncated.
    std::fputs("MS3D000000\x02", f);
    std::fclose(f);
    boxes.clear();
    modelFailuresReported = 0;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(model.loadFromFile(path.c_str()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "MS3D file is truncated.\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string("Couldn't load the model ") + path);
    std::remove(path.c_str());

    // A directory opens but cannot be read: false, and no box.
    boxes.clear();
    // With the counter at zero a report would show its box, so the empty list proves that nothing
    // was reported.
    modelFailuresReported = 0;
    EXPECT_FALSE(model.loadFromFile("/tmp"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Ms3dLoad, ResourceLoadNamesItsSourceByNumber) {
    // A valid magic followed by version 2, low byte first: complete enough to be refused for its
    // version and not for its length. It is static so the bytes stay valid after the test, as the
    // registration is not undone here.
    static const uint8_t badImage[] = {'M', 'S', '3', 'D', '0', '0', '0', '0', '0', '0', 2, 0, 0, 0};
    registerEmbeddedResource(7, "MS3D", badImage, sizeof badImage);
    Ms3dModel model;
    // Number and type must both match; a miss on either gives false without a box.
    EXPECT_FALSE(model.loadFromResource(8, "MS3D"));
    EXPECT_FALSE(model.loadFromResource(7, "BMP"));
    EXPECT_TRUE(boxes.empty());

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(model.loadFromResource(0x10007, "MS3D"));  // only the low 16 bits select
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "I know nothing about MS3D v1.2\n");
    ASSERT_EQ(boxes.size(), 1u);
    // The text carries the full number asked for, 0x10007 = 65543, although the lookup used 7.
    EXPECT_EQ(boxes[0].text, "Couldn't load the model RESOURCE NUMBER:65543");
}

}  // namespace
