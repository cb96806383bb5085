// The click boxes at every size the settings dialog offers: each lies where its picture is
// drawn (the same layout rectangles, one scale), items tile their menu without gaps or
// overlaps, and nothing leaves the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/hit_boxes.h"
#include "render/menu_table.h"
#include "render/view_layout.h"

namespace {
struct Screen {
    int width, height;
};
constexpr Screen screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};

void expectBox(const HitBox& box, float left, float right, float bottom, float top, const std::string& what) {
    EXPECT_NEAR(box.left, left, 1e-3f) << what;
    EXPECT_NEAR(box.right, right, 1e-3f) << what;
    EXPECT_NEAR(box.bottom, bottom, 1e-3f) << what;
    EXPECT_NEAR(box.top, top, 1e-3f) << what;
}

bool onScreen(const HitBox& box, const Screen& s) {
    return box.left >= 0 && box.right <= static_cast<float>(s.width) && box.bottom >= 0 &&
           box.top <= static_cast<float>(s.height);
}
}  // namespace

// At the design size the boxes are the pictures' rectangles in pixels: a title button is the
// 128 x 32 cell of the bar, an item the 250-wide body of its panel down to the next panel
// (the last one down to its own bottom edge), the card's buttons where the card draws them.
TEST(HitBoxes, At1024By768TheyAreThePictures) {
    initViewState(1024, 768);
    computeLayout(1024, 768);
    expectBox(menuTitleBox(0), 0, 128, 736, 768, "Game title");
    expectBox(menuTitleBox(2), 256, 384, 736, 768, "Windows title");
    expectBox(menuItemBox(1, 0), 128, 378, 710, 736, "Graphics item 0");
    expectBox(menuItemBox(1, 5), 128, 378, 580, 606, "Change Board");
    expectBox(menuItemBox(1, 6), 128, 378, 554, 580, "Change Pieces");
    expectBox(menuItemBox(1, 7), 128, 378, 528, 554, "Turn Board");
    expectBox(menuItemBox(1, 8), 128, 378, 500, 528, "Motion Adaptive, the last: its whole body");
    expectBox(sideButtonBox(1), 362 + 40, 362 + 118, 534 - 149, 534 - 71, "side 1");
    expectBox(sideButtonBox(2), 362 + 180.5f, 362 + 258.5f, 534 - 149, 534 - 71, "side 2");
    expectBox(startButtonBox(), 427.5f, 592.5f, 534 - 262.5f, 534 - 242, "start");
}

TEST(HitBoxes, ScaleAsOneWithTheOverlayAtEverySize) {
    for (const Screen& s : screens) {
        initViewState(s.width, s.height);
        computeLayout(s.width, s.height);
        const float k = std::min(s.width / 1024.0f, s.height / 768.0f);
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        // The start button is as large as the card draws it, 165 x 20.5 card units.
        const HitBox start = startButtonBox();
        EXPECT_NEAR(start.right - start.left, 165 * k, 1e-3f) << size;
        EXPECT_NEAR(start.top - start.bottom, 20.5f * k, 1e-3f) << size;
        EXPECT_NEAR(start.left, layoutState.setupPanelX + 65.5f * k, 1e-3f) << size;
        EXPECT_TRUE(onScreen(start, s)) << size;
        for (int side = 1; side <= 2; ++side) {
            const HitBox b = sideButtonBox(side);
            EXPECT_NEAR(b.right - b.left, 78 * k, 1e-3f) << size;
            EXPECT_TRUE(onScreen(b, s)) << size;
        }
        for (int m = 0; m < menuCount; ++m) {
            const HitBox title = menuTitleBox(m);
            EXPECT_NEAR(title.top, static_cast<float>(s.height), 1e-3f) << size;
            EXPECT_NEAR(title.top - title.bottom, 32 * k, 1e-3f) << size;
            EXPECT_NEAR(title.left, 128 * k * static_cast<float>(m), 1e-3f) << size;
            // The first item starts where the title ends; each next item where the last ended.
            float above = title.bottom;
            for (int item = 0; item < menus[m].count; ++item) {
                const HitBox box = menuItemBox(m, item);
                const std::string what = size + " menu " + std::to_string(m) + " item " + std::to_string(item);
                EXPECT_NEAR(box.top, above, 1e-3f) << what;
                EXPECT_NEAR(box.left, title.left, 1e-3f) << what;
                EXPECT_NEAR(box.right - box.left, 250 * k, 1e-3f) << what;
                EXPECT_TRUE(onScreen(box, s)) << what;
                above = box.bottom;
            }
            // Nothing counts below the last item's panel.
            EXPECT_NEAR(title.bottom - above, (26 * static_cast<float>(menus[m].count - 1) + 28) * k, 1e-3f) << size;
        }
    }
}

TEST(HitBoxes, BoundsAreInside) {
    const HitBox box{10, 20, 30, 40};
    EXPECT_TRUE(contains(box, 10, 30));
    EXPECT_TRUE(contains(box, 20, 40));
    EXPECT_FALSE(contains(box, 9.99f, 35));
    EXPECT_FALSE(contains(box, 15, 40.01f));
}
