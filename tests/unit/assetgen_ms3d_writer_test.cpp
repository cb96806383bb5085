// The MS3D writer of the asset generator, read back by the game's parser.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "models/model.h"
#include "formats/ms3d_writer.h"
#include "kit/pack_entries.h"

namespace {

// The smallest model that uses all the tables: one triangle, one group, one material and two
// joints. The tests below rely on its exact values and spoil copies of it, so it must stay valid
// as built.
Ms3dModelData animatedTriangle() {
    Ms3dModelData m;
    for (int i = 0; i < 3; ++i) {
        Ms3dVertex v;
        v.position[0] = float(i);
        v.position[1] = float(i * 2);
        v.position[2] = -1.5f;
        // Vertices 0 and 1 belong to no joint (-1); vertex 2 follows joint 1, the arm.
        v.boneId = int8_t(i == 2 ? 1 : -1);
        m.vertices.push_back(v);
    }
    Ms3dTriangle t;
    t.vertexIndices[0] = 0;
    t.vertexIndices[1] = 1;
    t.vertexIndices[2] = 2;
    for (int k = 0; k < 3; ++k) {
        t.normals[k][2] = 1;
        t.s[k] = 0.25f * float(k);
        t.t[k] = 0.25f;
    }
    m.triangles.push_back(t);
    Ms3dGroup g;
    g.name = "Body";
    g.triangleIndices = {0};
    g.materialIndex = 0;
    m.groups.push_back(g);
    Ms3dMaterial mat;
    mat.name = "Skin";
    mat.diffuse[1] = 0.5f;
    mat.shininess = 12;
    mat.texture = "Skin.bmp";
    mat.alphaMap = "SkinMask.bmp";
    m.materials.push_back(mat);
    m.animationFps = 24;
    // 30 frames at 24 per second last 1.25 s, which the parser must report as 1250 ms.
    m.totalFrames = 30;
    Ms3dJoint root;
    root.name = "Root";
    root.position[1] = 2;
    Ms3dJoint arm;
    arm.name = "Arm";
    // Spelled differently from "Root" on purpose: the parent is found only if names are matched
    // without regard to case, and the read-back test expects parent 0.
    arm.parentName = "ROOT";
    // Key times are in seconds here and come back in milliseconds, so 0.5 is read as 500.
    arm.rotationKeys = {{0.0f, {0, 0, 0}}, {0.5f, {0, 1.5f, 0}}};
    arm.translationKeys = {{1.25f, {1, 2, 3}}};
    m.joints = {root, arm};
    return m;
}

TEST(AssetgenMs3dWriter, WhatItWritesTheGameReadsBack) {
    std::vector<uint8_t> image;
    std::string error;
    ASSERT_TRUE(writeMs3d(animatedTriangle(), image, error)) << error;
    // Fatal, so that the version byte after the ten-character signature is read only when the
    // signature is there.
    ASSERT_EQ(std::string(image.begin(), image.begin() + 10), "MS3D000000");
    // Low byte of the little-endian version number that follows the signature.
    EXPECT_EQ(image[10], 4);

    Ms3dModel model;
    const char* failure = nullptr;
    // The parser may leave failure null, so the message falls back to an empty string instead of
    // streaming a null pointer.
    ASSERT_TRUE(parseMs3dImage(model, image.data(), image.size(), &failure)) << (failure ? failure : "");
    ASSERT_EQ(model.vertexCount, 3);
    EXPECT_FLOAT_EQ(model.vertices[1].location[1], 2.0f);  // vertex 2 is moved into its joint's space
    EXPECT_EQ(model.vertices[2].boneId, 1);
    EXPECT_EQ(model.vertices[0].boneId, -1);
    ASSERT_EQ(model.triangleCount, 1);
    EXPECT_FLOAT_EQ(model.triangles[0].s[2], 0.5f);
    EXPECT_FLOAT_EQ(model.triangles[0].t[0], 0.75f);  // the file's t counts from the top
    EXPECT_FLOAT_EQ(model.triangles[0].normals[1][2], 1.0f);
    ASSERT_EQ(model.groupCount, 1);
    EXPECT_EQ(model.groups[0].materialIndex, 0);
    ASSERT_EQ(model.materialCount, 1);
    EXPECT_EQ(model.materials[0].textureName, "Skin.bmp");
    EXPECT_EQ(model.materials[0].alphaMapName, "SkinMask.bmp");
    EXPECT_FLOAT_EQ(model.materials[0].diffuse[1], 0.5f);
    EXPECT_FLOAT_EQ(model.materials[0].shininess, 12.0f);
    EXPECT_DOUBLE_EQ(model.totalTimeMs, 1250.0);
    ASSERT_EQ(model.jointCount, 2);
    EXPECT_EQ(model.joints[0].parent, -1);
    // The parent was given by name and comes back as an index into the joints, with -1 for the
    // root.
    EXPECT_EQ(model.joints[1].parent, 0);
    ASSERT_EQ(model.joints[1].rotationKeyCount, 2);
    EXPECT_FLOAT_EQ(model.joints[1].rotationKeys[1].timeMs, 500.0f);
    EXPECT_FLOAT_EQ(model.joints[1].rotationKeys[1].values[1], 1.5f);
    ASSERT_EQ(model.joints[1].translationKeyCount, 1);
    EXPECT_FLOAT_EQ(model.joints[1].translationKeys[0].timeMs, 1250.0f);
    EXPECT_FLOAT_EQ(model.joints[1].translationKeys[0].values[2], 3.0f);
}

// Names must leave room for their terminator and indices must point into their tables:
// anything else would be read differently by the game, so the writer refuses it.
TEST(AssetgenMs3dWriter, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(Ms3dModelData&);
    };
    // Each case breaks one rule. Names exactly fill their 32 or 128 bytes, leaving no room for the
    // terminator. Indices are the first one past their table: with three vertices 0 to 2 are
    // valid, so 3 is refused. 65536 vertices is one more than a 16-bit count can hold.
    const Case cases[] = {
        {"group name of 32 characters", [](Ms3dModelData& m) { m.groups[0].name = std::string(32, 'g'); }},
        {"texture name of 128 characters", [](Ms3dModelData& m) { m.materials[0].texture = std::string(128, 't'); }},
        {"alpha map name of 128 characters", [](Ms3dModelData& m) { m.materials[0].alphaMap = std::string(128, 'a'); }},
        {"joint name of 32 characters", [](Ms3dModelData& m) { m.joints[0].name = std::string(32, 'j'); }},
        {"vertex index past the vertices", [](Ms3dModelData& m) { m.triangles[0].vertexIndices[1] = 3; }},
        {"triangle index past the triangles", [](Ms3dModelData& m) { m.groups[0].triangleIndices = {1}; }},
        {"material index past the materials", [](Ms3dModelData& m) { m.groups[0].materialIndex = 1; }},
        {"bone index past the joints", [](Ms3dModelData& m) { m.vertices[0].boneId = 2; }},
        {"more than 65535 vertices", [](Ms3dModelData& m) { m.vertices.resize(65536); }},
    };
    for (const Case& c : cases) {
        // A fresh valid model for each case, so that a refusal can come only from the damage done
        // to this one.
        Ms3dModelData m = animatedTriangle();
        c.spoil(m);
        std::vector<uint8_t> image;
        std::string error;
        EXPECT_FALSE(writeMs3d(m, image, error)) << c.what;
        // The reason must be filled in as well, since addModel's exception is meant to carry it.
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The longest names that fit are written whole.
    Ms3dModelData m = animatedTriangle();
    // 127 characters and the terminator fill the 128-byte field exactly, the other side of the
    // limit tested above.
    m.materials[0].texture = std::string(127, 't');
    std::vector<uint8_t> image;
    std::string error;
    ASSERT_TRUE(writeMs3d(m, image, error)) << error;
    Ms3dModel model;
    const char* failure = nullptr;
    ASSERT_TRUE(parseMs3dImage(model, image.data(), image.size(), &failure));
    // The full length must survive the parser too, not just the writer.
    EXPECT_EQ(model.materials[0].textureName, std::string(127, 't'));
}

// The generator adds every model through addModel: a model the format cannot hold stops the
// run with the entry's name and the reason, and nothing half-written enters the pack.
TEST(AssetgenMs3dWriter, AModelThatCannotBeWrittenStopsTheRunNamingTheEntry) {
    Ms3dModelData m = animatedTriangle();
    // The model has a single material, so index 1 points past the table.
    m.groups[0].materialIndex = 1;
    std::vector<PackSource> entries;
    try {
        addModel(entries, "Broken.ms3d", m);
        // Reached only if addModel returns normally, which would mean the bad model was accepted.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // rfind with start position 0 can match only at the beginning, so this tests that the
        // message starts with the entry's name.
        EXPECT_EQ(std::string(e.what()).rfind("Broken.ms3d: ", 0), 0u) << e.what();
    }
    // The entry must be appended only after writing has succeeded; one added earlier would still
    // be here after the exception.
    EXPECT_TRUE(entries.empty());
    // The same vector then takes a valid model, showing that the failed call left it usable.
    addModel(entries, "Whole.ms3d", animatedTriangle());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Whole.ms3d");
}

}  // namespace
