// Moving frames drawn at a reduced scale, under a real OpenGL context with the generated pack:
// the still frame after the motion is the full frame pixel for pixel, whatever scale the motion
// took; a scaled scene stands where the full one does; the pick answers as at full resolution.
// The scale is set by hand here (the game's loop chooses it from its frame times).
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game_record/game_move.h"
#include "gl/game_assets_test.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/input_state.h"
#include "records/view_state.h"
#include "render/adaptive_scale.h"
#include "interaction/hover.h"
#include "render/frame.h"
#include "render/frame_cache.h"
#include "render/frame_record.h"
#include "render/pick.h"
#include "render/pick_memo.h"
#include "unit/chess_test_support.h"

namespace {
// 720 rows: the scales 0.75 and 0.5 are taken at this size.
constexpr int screenWidth = 960, screenHeight = 720;

using Image = std::vector<uint8_t>;

Image screen() { return readScreen(screenWidth, screenHeight); }

int deepestStep() { return deepestStepFor(screenHeight); }

// The frame as a game that never moved draws it from the same records: nothing kept, nothing
// scaled. The records and the frame's state are left as they were.
// The records a frame reads and changes, and the frame's own state: a frame can be drawn again
// from where another began.
struct FrameStart {
    ViewState view = viewState;
    GameState game = gameState;
    FrameCache cache = frameCache;
    AdaptiveScale scale = adaptiveScale;
    void restore() const {
        viewState = view;
        gameState = game;
        frameCache = cache;
        adaptiveScale = scale;
    }
};

Image fullFrame() {
    const FrameStart start;
    frameCache = FrameCache{};
    frameCache.lastSceneInputs.viewport[2] = -1;
    adaptiveScale.chooser.step = 0;
    drawFrame();
    Image picture = screen();
    start.restore();
    return picture;
}

// One frame of a camera turning by a few degrees, the tick clock a 60 Hz frame on.
// A frame of the turn, and the pick after it, as the main loop runs them.
void drawTurningFrame() {
    viewState.liveScene.yaw += 3.0f;
    viewState.lastTickMs += 16;
    drawFrame();
    updateHoverAfterFrame();
}

// Frames at rest until the scene's pictures are kept.
void drawFramesAtRest() {
    for (int frame = 0; frame < 4; ++frame) {
        viewState.lastTickMs += adaptiveScale.holdMs;
        forgetShownFrame();
        drawFrame();
    }
}

class MotionScaleTest : public GameAssetsTest<screenWidth, screenHeight> {
protected:
    static void TearDownTestSuite() {
        dropFramePictures();
        GameAssetsTest::TearDownTestSuite();
    }
    void SetUp() override {
        GameAssetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The pointer rests over the background, clear of the board and the windows.
        showGameInPlay(screenWidth, screenHeight, 12, 12);
        gameState.playerType[1] = gameState.playerType[2] = 1;
        viewState.liveScene.yaw = 30.0f;
        viewState.lastTickMs = 1000;
        dropFramePictures();
        frameCache = FrameCache{};
        adaptiveScale = AdaptiveScale{};
    }
};

// From a scene at rest, the camera turns at each scale (and with "Motion Full" at the smallest):
// the turning frames take the scale; a still frame within the hold keeps it; the first frame
// after the hold is the full frame pixel for pixel, and so are the frames that follow and put it
// back, with the scaled picture let go.
TEST_F(MotionScaleTest, TheStillFrameAfterMotionIsTheFullFrame) {
    struct Case {
        int step;
        int16_t adaptive;
    };
    std::vector<Case> cases;
    for (int step = 1; step <= deepestStep(); ++step) cases.push_back({step, 1});
    cases.push_back({deepestStep(), 0});
    ASSERT_GE(deepestStep(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << motionScales[c.step] << (c.adaptive ? "" : ", Motion Full"));
        viewState.adaptiveMotion = c.adaptive;
        drawFramesAtRest();
        adaptiveScale.chooser.step = c.step;
        const float expected = c.adaptive ? motionScales[c.step] : 1.0f;
        for (int frame = 0; frame < 3; ++frame) {
            drawTurningFrame();
            EXPECT_EQ(adaptiveScale.lastFrameScale, expected) << "turning frame " << frame;
        }
        if (!c.adaptive) {
            EXPECT_TRUE(screen() == fullFrame()) << "with Motion Full a turning frame is the full one";
        }
        const Image lastTurning = screen();
        viewState.lastTickMs += adaptiveScale.holdMs / 2;
        forgetShownFrame();
        drawFrame();
        EXPECT_EQ(adaptiveScale.lastFrameScale, expected) << "a still frame within the hold";
        EXPECT_TRUE(screen() == lastTurning) << "a still frame within the hold shows what the last turning one did";

        viewState.lastTickMs += adaptiveScale.holdMs;
        drawFrame();
        EXPECT_EQ(adaptiveScale.lastFrameScale, 1.0f);
        EXPECT_TRUE(screen() == fullFrame()) << "the first frame after the hold";
        EXPECT_EQ(adaptiveScale.texture, 0u) << "the scaled picture is let go";
        for (int frame = 0; frame < 3; ++frame) {
            forgetShownFrame();
            drawFrame();
            EXPECT_TRUE(screen() == fullFrame()) << "still frame " << frame << " after the hold";
        }
        EXPECT_TRUE(frameCache.scene.valid) << "the full scene is kept again";
    }
}

// Where the board and its shadow stand out from the background: the furthest pixel each way.
struct Extremes {
    int left = screenWidth, right = -1, bottom = screenHeight, top = -1;
};

Extremes extremesOfDifference(const Image& picture, const Image& background) {
    Extremes e;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * screenWidth + static_cast<size_t>(x)) * 3;
            const int difference = std::abs(picture[i] - background[i]) + std::abs(picture[i + 1] - background[i + 1]) +
                                   std::abs(picture[i + 2] - background[i + 2]);
            if (difference < 120) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.bottom = std::min(e.bottom, y);
            e.top = std::max(e.top, y);
        }
    }
    return e;
}

// A turned board's corners are its leftmost, rightmost, lowest and highest points: in a frame
// drawn at each scale they lie where the full frame of the same camera has them, within a pixel
// of the scale (one scaled pixel, 1 / scale window pixels, and one for the rounding), so the
// scaled scene has the full one's place and aspect.
TEST_F(MotionScaleTest, AScaledSceneStandsWhereTheFullOneDoes) {
    viewState.clockOn = viewState.capturesOn = viewState.movesOn = 0;
    viewState.reflectionsOn = viewState.shadowsOn = 0;
    for (int s = 0; s < 64; ++s) viewState.displayBoard[s] = ' ';
    viewState.liveScene.yaw = 25.0f;
    const float panX = viewState.liveScene.panX;
    viewState.liveScene.panX = 5000.0f;  // the board far out of sight: the background alone
    const Image background = fullFrame();
    viewState.liveScene.panX = panX;
    const Extremes full = extremesOfDifference(fullFrame(), background);
    ASSERT_GT(full.right - full.left, screenWidth / 3);
    ASSERT_GT(full.top - full.bottom, screenHeight / 4);
    for (int step = 1; step <= deepestStep(); ++step) {
        const float scale = motionScales[step];
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        adaptiveScale.chooser.step = step;
        viewState.liveScene.yaw -= 3.0f;
        drawFrame();
        drawTurningFrame();
        ASSERT_EQ(adaptiveScale.lastFrameScale, scale);
        const Image scaled = screen();
        EXPECT_FALSE(scaled == fullFrame()) << "the scaled frame is not the full one";
        const Extremes e = extremesOfDifference(scaled, background);
        const double within = 1.0 / scale + 1.0;
        EXPECT_NEAR(e.left, full.left, within);
        EXPECT_NEAR(e.right, full.right, within);
        EXPECT_NEAR(e.bottom, full.bottom, within);
        EXPECT_NEAR(e.top, full.top, within);
    }
}

// The pointer over the square's centre through the next turning frame's camera, as the pick sees it.
void pointAtSquareAfterATurn(const char* square) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    viewState.liveScene.yaw += 3.0f;
    viewState.frameScene = viewState.liveScene;
    fillFrameRecord();
    applyCamera();
    GLdouble modelview[16], projection[16], x = 0, y = 0, depth = 0;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    viewState.liveScene.yaw -= 3.0f;
    gluProject(squareCentreX(sq(square)), 0, squareCentreZ(sq(square)), modelview, projection, viewport, &x, &y, &depth);
    viewState.mouseX = static_cast<float>(x);
    viewState.mouseY = static_cast<float>(y);
}

// While the camera turns at the smallest scale, the pointer over each square in turn: the pick
// after each frame names what it names after the same frame at full resolution, and the frame
// leaves the viewport and the record's viewport whole for the next one.
TEST_F(MotionScaleTest, PicksDuringMotionAnswerAsAtFullResolution) {
    const char* const squares[] = {"a1", "h1", "a8", "h8", "d4", "e5", "c6", "f3", "b7", "g4"};
    for (const char* square : squares) {
        SCOPED_TRACE(square);
        drawTurningFrame();
        pointAtSquareAfterATurn(square);

        const ViewState before = viewState;
        adaptiveScale.chooser.step = 0;
        drawTurningFrame();
        ASSERT_EQ(adaptiveScale.lastFrameScale, 1.0f);
        const int16_t atFull = viewState.pickedSquare;
        viewState = before;
        adaptiveScale.chooser.step = deepestStep();
        drawTurningFrame();
        ASSERT_EQ(adaptiveScale.lastFrameScale, motionScales[deepestStep()]);
        EXPECT_EQ(viewState.pickedSquare, atFull);
        EXPECT_EQ(atFull, sq(square)) << "the pointer is over the square's centre";
        GLint after[4];
        glGetIntegerv(GL_VIEWPORT, after);
        EXPECT_EQ(after[2], screenWidth);
        EXPECT_EQ(after[3], screenHeight);
        EXPECT_EQ(frameRecord.scene.viewport[2], screenWidth);
        EXPECT_EQ(frameRecord.scene.viewport[3], screenHeight);
    }
}
// While a drag turns the camera (the pointer held where it began) the board is not picked after
// each frame; a click then picks the board as it is now, and once the drag ends every frame
// picks again.
TEST_F(MotionScaleTest, ACameraDragLeavesThePickToAClick) {
    adaptiveScale.chooser.step = deepestStep();
    pointAtSquareAfterATurn("d3");
    drawTurningFrame();
    const int16_t beforeDrag = viewState.pickedSquare;
    ASSERT_GE(beforeDrag, 0) << "the pointer is over the board";
    inputState.rightDown = 1;
    const uint32_t picks = pickMemo.freshPicks;
    for (int frame = 0; frame < 3; ++frame) {
        viewState.liveScene.yaw += 30.0f;  // a quarter turn in all: another square under the pointer
        drawTurningFrame();
    }
    EXPECT_EQ(pickMemo.freshPicks, picks) << "no pick while the drag turns the camera";
    EXPECT_EQ(viewState.pickedSquare, beforeDrag) << "the last pick stands";
    refreshHoverAtMouse();  // as a click does before it acts
    const int16_t forClick = viewState.pickedSquare;
    EXPECT_EQ(pickMemo.freshPicks, picks + 1);
    EXPECT_EQ(forClick, pickAtMouse()) << "the click's pick is the board as it is now";
    EXPECT_NE(forClick, beforeDrag);
    inputState.rightDown = 0;
    drawTurningFrame();
    EXPECT_EQ(pickMemo.freshPicks, picks + 2) << "after the drag each frame picks again";
    inputState = InputState{};
}
}  // namespace

namespace {
int arrivals = 0;
void countArrival() {
    ++arrivals;
    viewState.liveScene.pieceMoving = 0;
    viewState.frameScene.pieceMoving = 0;
}

// A glide that ends in a frame drawn at a reduced scale (the camera turning as well): the end
// takes the frame's record again in mid-scene, and the record still holds the whole viewport,
// which the pick and the next frame read.
TEST_F(MotionScaleTest, AGlideEndingInAScaledFrameLeavesTheRecordWhole) {
    setGlideArrivalHook(countArrival);
    viewState.selectedSquare = static_cast<int16_t>(sq("e2"));
    viewState.pickedSquare = static_cast<int16_t>(sq("e4"));
    ASSERT_EQ(makeMove(), MoveOutcome::Finished);
    viewState.selectedSquare = -1;
    SceneState& scene = viewState.liveScene;
    ASSERT_EQ(scene.pieceMoving, 1);
    adaptiveScale.chooser.step = deepestStep();
    scene.pieceZ = (scene.pieceZ + scene.targetZ) / 2;
    drawTurningFrame();  // drawn in the piece's box over the frame kept without it
    scene.pieceX = scene.targetX;
    scene.pieceY = scene.targetY;
    scene.pieceZ = scene.targetZ;
    arrivals = 0;
    drawTurningFrame();
    setGlideArrivalHook(nullptr);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(adaptiveScale.lastFrameScale, motionScales[deepestStep()]);
    EXPECT_EQ(frameRecord.scene.viewport[2], screenWidth);
    EXPECT_EQ(frameRecord.scene.viewport[3], screenHeight);
}
}  // namespace
