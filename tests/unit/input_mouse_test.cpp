// The mouse position in exact client coordinates, pan and orbit drags that hold the pointer
// at the anchor, and the wheel.
#include "unit/interaction_fixture.h"

using Mouse = InteractionTest;

TEST_F(Mouse, PositionIsCountedFromTheClientAreaBottomLeft) {
    fakePointer.originX = 300;
    fakePointer.originY = 200;
    fakePointer.x = 300 + 17;
    fakePointer.y = 200 + 768 - 1;  // the bottom row of the client area
    updateInput();
    EXPECT_EQ(viewState.mouseX, 17);
    EXPECT_EQ(viewState.mouseY, 1);
    EXPECT_EQ(viewState.anchorCursorX, 317);
    EXPECT_EQ(viewState.anchorCursorY, 967);
    EXPECT_EQ(fakePointer.warps, 0);
}

TEST_F(Mouse, RightDragTurnsAndTiltsWithThePointerHeldAtTheAnchor) {
    const int anchorX = fakePointer.x, anchorY = fakePointer.y;
    const float mouseX = viewState.mouseX, mouseY = viewState.mouseY;
    viewState.liveScene.yaw = 20;
    viewState.liveScene.pitch = 50;
    viewState.spinMode = 0;
    viewState.spinSpeed = 4;
    inputState.rightDown = 1;
    for (int step = 0; step < 3; ++step) {
        fakePointer.x += 10;  // right
        fakePointer.y += 4;   // down the screen
        updateInput();
        EXPECT_EQ(fakePointer.x, anchorX);
        EXPECT_EQ(fakePointer.y, anchorY);
    }
    EXPECT_FLOAT_EQ(viewState.liveScene.yaw, 35);
    EXPECT_FLOAT_EQ(viewState.liveScene.pitch, 56);
    EXPECT_EQ(viewState.spinMode, 1);
    EXPECT_EQ(viewState.spinSpeed, 0);
    EXPECT_EQ(viewState.mouseX, mouseX);
    EXPECT_EQ(viewState.mouseY, mouseY);

    // The turn wraps into 0..360 and the tilt stays within 10..90.
    viewState.liveScene.yaw = 2;
    fakePointer.x -= 10;
    fakePointer.y -= 200;
    updateInput();
    EXPECT_FLOAT_EQ(viewState.liveScene.yaw, 357);
    EXPECT_FLOAT_EQ(viewState.liveScene.pitch, 10);

    inputState.rightDown = 0;
    fakePointer.x += 30;
    updateInput();
    EXPECT_EQ(viewState.mouseX, mouseX + 30);
}

TEST_F(Mouse, DragsThatDoNotApply) {
    struct Case {
        const char* what;
        bool right, middle;
        int16_t flat, title;
        bool pans, turns;
    };
    const Case cases[] = {
        {"right drag in the flat view", true, false, 1, 0, false, false},
        {"middle drag in the flat view", false, true, 1, 0, true, false},
        {"middle drag before right", true, true, 0, 0, true, false},
        {"right drag under the opening card", true, false, 0, 1, false, false},
        {"middle drag under the opening card", false, true, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        viewState.flatView = c.flat;
        viewState.titleShown = c.title;
        const SceneState before = viewState.liveScene;
        inputState.rightDown = c.right;
        inputState.middleDown = c.middle;
        fakePointer.x += 25;
        fakePointer.y -= 50;
        updateInput();
        const SceneState& after = viewState.liveScene;
        EXPECT_EQ(after.panX != before.panX, c.pans) << c.what;
        EXPECT_EQ(after.yaw != before.yaw, c.turns) << c.what;
        if (c.pans) {
            EXPECT_FLOAT_EQ(after.panX, before.panX + 25 * 0.16f) << c.what;
            EXPECT_FLOAT_EQ(after.panY, before.panY + 50 * 0.16f) << c.what;
        }
        EXPECT_EQ(fakePointer.warps, c.pans || c.turns ? 1 : 0) << c.what;
    }
}

TEST_F(Mouse, WheelNotchMovesTheCameraByEightWithinLimits) {
    struct Case {
        int16_t distance, delta, expected;
    };
    const Case cases[] = {{105, 120, 113}, {105, -120, 97}, {105, 240, 121}, {220, 120, 225}, {5, -120, 1}, {105, 7, 105}};
    for (const Case& c : cases) {
        viewState.liveScene.distance = c.distance;
        inputState.wheelMoved = 1;
        inputState.wheelDelta = c.delta;
        updateInput();
        EXPECT_EQ(viewState.liveScene.distance, c.expected) << c.distance << " " << c.delta;
        EXPECT_EQ(inputState.wheelDelta, 0);
        EXPECT_EQ(inputState.wheelMoved, 0);
    }
    // Without the flag the delta is left alone.
    inputState.wheelDelta = 120;
    updateInput();
    EXPECT_EQ(viewState.liveScene.distance, 105);
}
