// The hit boxes from the layout values: menus hang below their titles at twice their width,
// the card's buttons follow the card's scale, the start button keeps its pixel size.
#include <gtest/gtest.h>

#include "render/hit_boxes.h"
#include "render/view_layout.h"

namespace {
void expectBox(const HitBox& box, float left, float right, float bottom, float top, const char* what) {
    EXPECT_NEAR(box.left, left, 1e-3f) << what;
    EXPECT_NEAR(box.right, right, 1e-3f) << what;
    EXPECT_NEAR(box.bottom, bottom, 1e-3f) << what;
    EXPECT_NEAR(box.top, top, 1e-3f) << what;
}
}  // namespace

TEST(HitBoxes, At1024By768) {
    initViewState(1024, 768);
    const float h = 768 * 0.036458332f;  // 28
    expectBox(menuTitleBox(0), 0, 128, 768 - h, 768, "Game title");
    expectBox(menuTitleBox(2), 256, 384, 768 - h, 768, "Windows title");
    expectBox(menuItemBox(1, 0), 128, 384, 768 - 2 * h, 768 - h, "Graphics item 0");
    expectBox(menuItemBox(1, 6), 128, 384, 768 - 8 * h, 768 - 7 * h, "Graphics item 6");
    expectBox(sideButtonBox(1), 362 + 40, 362 + 118, 534 - 149, 534 - 71, "side 1");
    expectBox(sideButtonBox(2), 362 + 180.5f, 362 + 258.5f, 534 - 149, 534 - 71, "side 2");
    expectBox(startButtonBox(), 427.5f, 592.5f, 534 - 262.5f, 534 - 242, "start");
}

TEST(HitBoxes, StartButtonMovesWithTheScreenButKeepsItsSize) {
    initViewState(2048, 1536);
    const HitBox start = startButtonBox();
    EXPECT_FLOAT_EQ(start.left, 2 * 427.5f);
    EXPECT_FLOAT_EQ(start.right - start.left, 165);
    EXPECT_FLOAT_EQ(start.top - start.bottom, 20.5f);
    EXPECT_FLOAT_EQ(start.top, 1536 * 0.6953125f - 242 * 2);
    const HitBox side2 = sideButtonBox(2);
    EXPECT_FLOAT_EQ(side2.right - side2.left, 2 * 78);
}

TEST(HitBoxes, BoundsAreInside) {
    const HitBox box{10, 20, 30, 40};
    EXPECT_TRUE(contains(box, 10, 30));
    EXPECT_TRUE(contains(box, 20, 40));
    EXPECT_FALSE(contains(box, 9.99f, 35));
    EXPECT_FALSE(contains(box, 15, 40.01f));
}
