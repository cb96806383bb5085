// The mouse position in exact client coordinates, pan and orbit drags that hold the pointer
// at the anchor, and the wheel.
#include <cmath>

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

// The hand moves the pointer between frame passes; the ticks due in a pass run back to back.
// Read once per pass, the pointer must turn, tilt and pan the camera exactly as a reading in
// every tick did: a reading reused after its warp would count the motion again, a reading
// left stale would lose it.
TEST_F(Mouse, OneReadingPerFramePassMovesTheCameraAsAReadingPerTick) {
    struct Pass {
        int dx, dy;  // the hand's motion before the pass
        int ticks;   // ticks due in the pass
    };
    // Through the yaw's wrap and against both tilt stops, with passes of one tick, of many
    // (a slow frame), and of none (a fast one: its motion waits for the next pass).
    const Pass path[] = {{10, 4, 1},   {-3, 0, 3},   {25, -7, 25}, {0, 0, 4},   {7, 3, 0},  {40, 120, 6},
                         {-9, 2, 2},   {-700, -30, 50}, {1, -250, 1}, {12, 6, 12}, {0, 0, 0}, {-5, 5, 3}};
    struct Button {
        const char* name;
        uint8_t right, middle;
    };
    const Button buttons[] = {{"no button", 0, 0}, {"right drag", 1, 0}, {"middle drag", 0, 1}};
    struct Outcome {
        SceneState scene;
        float mouseX, mouseY;
        int reads, warps;
        int pointerX, pointerY;
    };
    for (const Button& button : buttons) {
        Outcome outcomes[2];
        float startPanX = 0, startPanY = 0;
        for (const bool perPass : {false, true}) {
            SetUp();
            viewState.liveScene.yaw = 20;
            viewState.liveScene.pitch = 50;
            inputState.rightDown = button.right;
            inputState.middleDown = button.middle;
            startPanX = viewState.liveScene.panX;
            startPanY = viewState.liveScene.panY;
            fakePointer.reads = fakePointer.warps = 0;
            int passesWithTicks = 0, ticks = 0;
            for (const Pass& pass : path) {
                fakePointer.x += pass.dx;
                fakePointer.y += pass.dy;
                if (perPass) beginPointerPass();
                const int readsBefore = fakePointer.reads, warpsBefore = fakePointer.warps;
                for (int n = 0; n < pass.ticks; ++n) tick();
                if (perPass) {
                    endPointerPass();
                    EXPECT_EQ(fakePointer.reads - readsBefore, pass.ticks > 0 ? 1 : 0) << button.name;
                    EXPECT_LE(fakePointer.warps - warpsBefore, 1) << button.name;
                }
                passesWithTicks += pass.ticks > 0;
                ticks += pass.ticks;
            }
            EXPECT_EQ(fakePointer.reads, perPass ? passesWithTicks : ticks) << button.name;
            outcomes[perPass] = {viewState.liveScene, viewState.mouseX, viewState.mouseY, fakePointer.reads,
                                 fakePointer.warps, fakePointer.x, fakePointer.y};
        }
        const Outcome& perTick = outcomes[0];
        const Outcome& perPass = outcomes[1];
        EXPECT_FLOAT_EQ(perPass.scene.yaw, perTick.scene.yaw) << button.name;
        EXPECT_FLOAT_EQ(perPass.scene.pitch, perTick.scene.pitch) << button.name;
        EXPECT_FLOAT_EQ(perPass.scene.panX, perTick.scene.panX) << button.name;
        EXPECT_FLOAT_EQ(perPass.scene.panY, perTick.scene.panY) << button.name;
        EXPECT_EQ(perPass.mouseX, perTick.mouseX) << button.name;
        EXPECT_EQ(perPass.mouseY, perTick.mouseY) << button.name;
        EXPECT_EQ(perPass.pointerX, perTick.pointerX) << button.name;
        EXPECT_EQ(perPass.pointerY, perTick.pointerY) << button.name;

        // And both come to the whole of the hand's motion, neither lost nor counted twice.
        int sumX = 0, sumY = 0;
        for (const Pass& pass : path) {
            sumX += pass.dx;
            sumY += pass.dy;
        }
        for (const Outcome& outcome : outcomes) {
            if (button.right) {
                EXPECT_NEAR(outcome.scene.yaw, std::fmod(20 + 0.5f * sumX + 720, 360.0f), 1e-3) << button.name;
            } else if (button.middle) {
                EXPECT_NEAR(outcome.scene.panX - startPanX, 0.16f * sumX, 1e-3) << button.name;
                EXPECT_NEAR(outcome.scene.panY - startPanY, -0.16f * sumY, 1e-3) << button.name;
            } else {
                EXPECT_EQ(outcome.mouseX, 512 + sumX) << button.name;
                EXPECT_EQ(outcome.mouseY, 300 - sumY) << button.name;
            }
        }
    }
}
