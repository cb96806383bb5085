/*
 * Checks the view state that start-up leaves behind, the coordinates of the board squares and the
 * three camera presets. The state is one global, viewState, so the layout and preset tests call
 * initViewState with a window size before anything else. The preset test then disturbs many fields
 * by hand, which shows both what a preset overwrites and what it leaves.
 */
#include <gtest/gtest.h>

#include "interaction/view_presets.h"
#include "render/view_layout.h"

TEST(ViewState, LayoutAndStartValues) {
    initViewState(1024, 768);
    EXPECT_FLOAT_EQ(viewState.uiScale, 1.0f);
    EXPECT_FLOAT_EQ(viewState.setupPanelSize, 300.0f);
    EXPECT_FLOAT_EQ(viewState.setupShadowSize, 300.0f);
    EXPECT_FLOAT_EQ(viewState.menuBarTop, 768.0f);
    // The card is centred and y grows upwards: x = 512 - 150 = 362 is its left edge and y = 384 +
    // 150 = 534 its top. The shadow below sits 10 to the right and 10 lower.
    EXPECT_FLOAT_EQ(viewState.setupPanelX, 362.0f);
    EXPECT_FLOAT_EQ(viewState.setupPanelY, 534.0f);
    EXPECT_NEAR(viewState.setupShadowX, 372.0f, 1e-3f);
    EXPECT_NEAR(viewState.setupShadowY, 524.0f, 1e-3f);
    EXPECT_FLOAT_EQ(viewState.mouseX, 512.0f);
    EXPECT_FLOAT_EQ(viewState.mouseY, 384.0f);

    initViewState(1600, 1200);
    presetModernView();  // what start-up does next
    // 1600 / 1024 and 1200 / 768 both give 1.5625, so neither side limits the scale.
    EXPECT_FLOAT_EQ(viewState.uiScale, 1.5625f);
    EXPECT_FLOAT_EQ(viewState.setupPanelX, 800 - 150 * 1.5625f);

    // 5:4: the height leaves room over, so the card stands in the middle at the width's scale.
    initViewState(1280, 1024);
    presetModernView();
    // 1280 / 1024 = 1.25 is less than 1024 / 768 = 1.33, and the smaller ratio wins so that the
    // layout fits.
    EXPECT_FLOAT_EQ(viewState.uiScale, 1.25f);
    EXPECT_FLOAT_EQ(viewState.setupPanelY, 512 + 150 * 1.25f);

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
        // Starting afresh for each case keeps one preset's results from making the next one pass.
        initViewState(1024, 768);
        // A user camera, a spinning board after "R", and state a preset must leave alone.
        SceneState& scene = viewState.liveScene;
        // These camera values differ from those of all three presets, so a field that a preset
        // forgets to set fails below.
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

        // From here on the values must be the ones set by hand above.
        EXPECT_EQ(scene.pieceMoving, 1);
        EXPECT_FLOAT_EQ(scene.pieceX, 4.0f);
        EXPECT_EQ(viewState.boardIndex, 4);
        EXPECT_EQ(viewState.shadowsOn, 0);
        EXPECT_EQ(viewState.menuOpen[1], 1);
    }
}
