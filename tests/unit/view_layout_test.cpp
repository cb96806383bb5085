#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "interaction/view_presets.h"
#include "render/view_layout.h"

TEST(ViewState, LayoutAndStartValues) {
    initViewState(1024, 768);
    computeLayout(1024, 768);
    EXPECT_FLOAT_EQ(layoutState.uiScale, 1.0f);
    EXPECT_FLOAT_EQ(layoutState.setupPanelSize, 300.0f);
    EXPECT_FLOAT_EQ(layoutState.setupShadowSize, 300.0f);
    EXPECT_FLOAT_EQ(layoutState.menuBarTop, 768.0f);
    EXPECT_FLOAT_EQ(layoutState.setupPanelX, 362.0f);
    EXPECT_FLOAT_EQ(layoutState.setupPanelY, 534.0f);
    EXPECT_NEAR(layoutState.setupShadowX, 372.0f, 1e-3f);
    EXPECT_NEAR(layoutState.setupShadowY, 524.0f, 1e-3f);
    EXPECT_FLOAT_EQ(viewState.mouseX, 512.0f);
    EXPECT_FLOAT_EQ(viewState.mouseY, 384.0f);

    initViewState(1600, 1200);
    computeLayout(1600, 1200);
    presetModernView();  // what start-up does next
    EXPECT_FLOAT_EQ(layoutState.uiScale, 1.5625f);
    EXPECT_FLOAT_EQ(layoutState.setupPanelX, 800 - 150 * 1.5625f);

    // 5:4: the height leaves room over, so the card stands in the middle at the width's scale.
    initViewState(1280, 1024);
    computeLayout(1280, 1024);
    presetModernView();
    EXPECT_FLOAT_EQ(layoutState.uiScale, 1.25f);
    EXPECT_FLOAT_EQ(layoutState.setupPanelY, 512 + 150 * 1.25f);

    // The start is the "3D Modern" view.
    EXPECT_EQ(viewState.flatView, 0);
    EXPECT_EQ(viewState.liveScene.distance, 105);
    EXPECT_FLOAT_EQ(viewState.liveScene.yaw, 20.0f);
    EXPECT_EQ(viewState.boardIndex, 1);
    EXPECT_EQ(viewState.keyDelay, 3);
    EXPECT_EQ(viewState.titleShown, 1);
    EXPECT_EQ(viewState.menuHoverItem, -1);
    EXPECT_FLOAT_EQ(viewState.fadeAlpha, 1.0f);
}

// Every aspect from 5:4 to 21:9: the overlay keeps one scale, the card stays centred, and on a
// window wider than 4:3 the bar's right-hand parts move by exactly the width left over.
TEST(Layout, EveryAspectKeepsOneScaleAndTheRightEdge) {
    struct Case {
        int32_t width, height;
        float scale, rightShift;
    };
    const Case cases[] = {
        {1280, 1024, 1.25f, 0},            // 5:4, taller than 4:3
        {1024, 768, 1, 0},
        {1920, 1080, 1.40625f, 341.333f},  // 16:9
        {2560, 1080, 1.40625f, 796.444f},  // 21:9
        {3840, 2160, 2.8125f, 341.333f},   // 4K: the overlay grows with the window
        {640, 480, 0.625f, 0},
    };
    for (const Case& c : cases) {
        computeLayout(c.width, c.height);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(layoutState.width, c.width) << size;
        EXPECT_FLOAT_EQ(layoutState.uiScale, c.scale) << size;
        EXPECT_NEAR(layoutState.rightShift, c.rightShift, 1e-2f) << size;
        // The bar's right end, 1024 units from its left, meets the window's right edge or
        // stands inside it.
        EXPECT_NEAR((1024 + layoutState.rightShift) * c.scale, std::max(c.width, int32_t(1024 * c.scale)), 0.05f)
            << size;
        EXPECT_FLOAT_EQ(layoutState.menuBarTop, static_cast<float>(c.height)) << size;
        EXPECT_FLOAT_EQ(layoutState.setupPanelX + layoutState.setupPanelSize / 2, c.width / 2.0f) << size;
    }
}

// A resize recomputes the layout alone: the player's choices and the game's view stay.
TEST(Layout, LeavesTheSettingsAndTheGameAlone) {
    initViewState(1024, 768);
    computeLayout(1024, 768);
    viewState.flatView = 1;
    viewState.boardIndex = 4;
    viewState.titleShown = 0;
    viewState.mouseX = 100;
    viewState.selectedSquare = 12;
    computeLayout(2560, 1080);
    EXPECT_EQ(viewState.flatView, 1);
    EXPECT_EQ(viewState.boardIndex, 4);
    EXPECT_EQ(viewState.titleShown, 0);
    EXPECT_FLOAT_EQ(viewState.mouseX, 100.0f);
    EXPECT_EQ(viewState.selectedSquare, 12);
    // An empty window (minimised) gives a one-pixel layout, never a division by zero.
    computeLayout(0, 0);
    EXPECT_EQ(layoutState.width, 1);
    EXPECT_GT(layoutState.uiScale, 0.0f);
}

TEST(ViewState, BoardGeometry) {
    EXPECT_FLOAT_EQ(squareCentreX(0), -36.75f);
    EXPECT_FLOAT_EQ(squareCentreZ(0), -36.75f);
    EXPECT_FLOAT_EQ(squareCentreX(63), 36.75f);
    EXPECT_FLOAT_EQ(squareCentreZ(63), 36.75f);
    // Squares count along rows of eight: 52 = 6 * 8 + 4, so x = 4 * 10.5 - 36.75 = 5.25 and z = 6
    // * 10.5 - 36.75 = 26.25.
    EXPECT_FLOAT_EQ(squareCentreX(52), 5.25f);  // e2
    EXPECT_FLOAT_EQ(squareCentreZ(52), 26.25f);
    EXPECT_EQ(boardReflective[0], 0);
    for (int variant = 1; variant < boardVariantCount; ++variant) EXPECT_EQ(boardReflective[variant], 1);
}

TEST(ViewPresets, EachSetsItsCameraAndNothingElse) {
    struct Case {
        void (*preset)();
        int16_t flat;
        int16_t distance;
        float pitch, yaw, panX, panY;
    };
    const Case cases[] = {
        {presetFlatView, 1, 81, 90.0f, 0.0f, -16.28f, -1.64f},
        {presetClassicView, 0, 97, 47.75f, 0.0f, -3.64f, 5.4f},
        {presetModernView, 0, 105, 50.0f, 20.0f, -23.0f, 15.0f},
    };
    for (const Case& c : cases) {
        initViewState(1024, 768);
        computeLayout(1024, 768);
        // A user camera, a spinning board after "R", and state a preset must leave alone.
        SceneState& scene = viewState.liveScene;
        scene.distance = 200;
        scene.pitch = 12;
        scene.height = 60;
        scene.yaw = 133;
        scene.panX = scene.panY = 9;
        scene.panZ = 3;
        scene.pieceMoving = 1;
        scene.pieceX = 4;
        viewState.spinMode = 0;
        viewState.spinSpeed = 7;
        viewState.boardIndex = 4;
        viewState.shadowsOn = 0;
        viewState.menuOpen[1] = 1;

        c.preset();
        EXPECT_EQ(viewState.flatView, c.flat);
        EXPECT_EQ(scene.distance, c.distance);
        EXPECT_FLOAT_EQ(scene.pitch, c.pitch);
        EXPECT_EQ(scene.height, 0);
        EXPECT_FLOAT_EQ(scene.yaw, c.yaw);
        EXPECT_FLOAT_EQ(scene.panX, c.panX);
        EXPECT_FLOAT_EQ(scene.panY, c.panY);
        EXPECT_FLOAT_EQ(scene.panZ, 0.0f);
        EXPECT_FLOAT_EQ(viewState.spinSpeed, 0.0f);
        EXPECT_EQ(viewState.spinMode, 1);

        EXPECT_EQ(scene.pieceMoving, 1);
        EXPECT_FLOAT_EQ(scene.pieceX, 4.0f);
        EXPECT_EQ(viewState.boardIndex, 4);
        EXPECT_EQ(viewState.shadowsOn, 0);
        EXPECT_EQ(viewState.menuOpen[1], 1);
    }
}
