#pragma once
// A test suite that draws with the game's assets: one OpenGL context and one load of the
// generated pack and fonts for the whole suite, as the game has one for its whole run.
#include <gtest/gtest.h>

#include "gl/overlay_setup.h"
#include "support/gl_context.h"

template <int Width, int Height>
class GameAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gl = new TestGlContext(Width, Height);
        if (gl->ok()) assetsLoaded = loadGameAssets();
    }
    static void TearDownTestSuite() {
        delete gl;
        gl = nullptr;
    }
    // Skips without a display; fails when the pack has not been built.
    void SetUp() override {
        if (!gl->ok()) GTEST_SKIP() << "no OpenGL context (DISPLAY not set?)";
        ASSERT_TRUE(assetsLoaded) << "the generated pack (build target orvane_asset_pack) is missing";
    }

    static inline TestGlContext* gl = nullptr;
    static inline bool assetsLoaded = false;
};
