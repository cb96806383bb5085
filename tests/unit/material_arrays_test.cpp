/*
 * Builds small MS3D images in memory, parses them through one shared helper and checks the
 * resulting model. One test follows triangles from their groups into per-slot vertex arrays, where
 * a slot is the material index plus one and slot 0 takes groups without a material. The other
 * renames texture and alpha map names and checks which materials change.
 */
#include <gtest/gtest.h>

#include "models/model.h"
#include "unit/ms3d_image_builder.h"

namespace {

void load(Model& model, const Ms3dImage& img) {
    std::vector<uint8_t> data = img.bytes();
    const char* failure = nullptr;
    // ASSERT_TRUE needs a void function and returns from this helper alone, so the calling test
    // still runs on after a failed parse.
    ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), &failure)) << failure;
}

TEST(ModelSlots, SlotArraysHoldTheirGroupsCornersInOrder) {
    Ms3dImage img;
    img.materials.resize(2);
    img.addRectGroup(0, 0, 1, 1, 1);   // material 1 -> slot 2
    img.addRectGroup(5, 5, 6, 6, -1);  // slot 0
    Ms3dImage::Group three;
    three.material = 1;
    for (int i = 0; i < 3; ++i) three.triangles.push_back(img.addTriangle(10 + i, 0, 11 + i, 0, 10 + i, 1));
    img.groups.push_back(three);
    img.triangles[2].s[1] = 0.5f;
    img.triangles[2].t[1] = 0.25f;
    img.triangles[2].normals[1][0] = 0.6f;
    // With 0.6 on x this makes a unit normal (0.36 + 0.64 = 1).
    img.triangles[2].normals[1][2] = 0.8f;
    Ms3dModel model;
    load(model, img);
    EXPECT_EQ(model.slotUsed, (std::vector<uint8_t>{1, 0, 1}));

    MaterialSlot slot;
    // The result counts triangles, 2 + 3 = 5, while the array holds three vertices for each.
    ASSERT_EQ(model.fillSlotVertices(slot, 2), 5);
    ASSERT_EQ(slot.vertices.size(), 15u);
    // First group's triangles, then the second group's, corners in triangle order.
    EXPECT_EQ(slot.vertices[0].position[0], 0.0f);
    EXPECT_EQ(slot.vertices[1].position[0], 1.0f);
    EXPECT_EQ(slot.vertices[5].position[1], 1.0f);
    EXPECT_EQ(slot.vertices[6].position[0], 10.0f);
    // Group three starts at vertex 6, so vertex 13 is corner 1 of its triangle i = 2: x = 11 + 2.
    EXPECT_EQ(slot.vertices[13].position[0], 13.0f);
    EXPECT_EQ(slot.vertices[14].position[0], 12.0f);
    // File triangle 2 opens the rectangle without material, so it leads slot 0.
    MaterialSlot none;
    ASSERT_EQ(model.fillSlotVertices(none, 0), 2);
    EXPECT_EQ(none.vertices[1].texCoord[0], 0.5f);
    // The vertical coordinate is flipped on the way: 1 - 0.25.
    EXPECT_EQ(none.vertices[1].texCoord[1], 0.75f);
    EXPECT_FLOAT_EQ(none.vertices[1].normal[0], 0.6f);  // unattached normals pass unchanged
    EXPECT_FLOAT_EQ(none.vertices[1].normal[2], 0.8f);
    MaterialSlot empty;
    // Slot 1 belongs to material 0, which no group uses.
    EXPECT_EQ(model.fillSlotVertices(empty, 1), 0);
    EXPECT_TRUE(empty.vertices.empty());
}

TEST(ModelTextures, RenamesMatchWithoutLetterCaseAndNeverMatchEmptyNames) {
    Ms3dImage img;
    img.materials.resize(3);
    img.materials[0].texture = "canvasboard.bmp";
    img.materials[1].texture = "";
    img.materials[1].alphaMap = "CanvasBoard.bmp";
    // The extra letter shows that whole names are compared, not prefixes.
    img.materials[2].texture = "CanvasBoard.bmpx";
    Ms3dModel model;
    load(model, img);
    model.materials[0].texture = 42;
    model.replaceTextureName("CanvasBoard.bmp", "WoodBoard.bmp");
    // Material 1 has an empty texture name, which plain equality would match here.
    model.replaceTextureName("", "Never.bmp");
    EXPECT_EQ(model.materials[0].textureName, "WoodBoard.bmp");
    EXPECT_EQ(model.materials[0].texture, 42u);  // ids wait for the next loadTextures
    EXPECT_EQ(model.materials[1].textureName, "");
    EXPECT_EQ(model.materials[1].alphaMapName, "CanvasBoard.bmp");
    EXPECT_EQ(model.materials[2].textureName, "CanvasBoard.bmpx");

    model.replaceAlphaMapName("CANVASBOARD.BMP", "Mask.bmp");
    EXPECT_EQ(model.materials[1].alphaMapName, "Mask.bmp");
    EXPECT_EQ(model.materials[0].textureName, "WoodBoard.bmp");
}

}  // namespace
