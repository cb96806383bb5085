// Picking with the generated pack under a real OpenGL context: what lies under the mouse
// pixel by the selection pass, the hover state it feeds, and that it leaves the picture alone.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "gl/game_assets_test.h"
#include "interaction/glide_end.h"
#include "interaction/input_steps.h"
#include "interaction/view_presets.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/input_state.h"
#include "render/pick_memo.h"
#include "records/view_state.h"
#include "render/board_pieces.h"
#include "render/frame.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "render/pick.h"
#include "interaction/hover.h"
#include "support/gl_context.h"
#include "unit/chess_test_support.h"

namespace {
// Runs selection picks and hover updates against a live OpenGL context, and mostly gets its mouse
// positions by projecting world points through the same camera. A typical path goes from project
// to a window point, into the mouse fields of viewState, then through fillFrameRecord into a pick
// or updateHover. The order matters: the scene and board state must be set before fillFrameRecord,
// and the record filled before picking. The tests share the globals viewState, gameState and
// pickMemo, so loops restore or overwrite what an earlier pass changed.
constexpr int screenWidth = 800, screenHeight = 600;

// Window coordinates as gluProject returns them, with y counted upwards from the bottom edge. They
// go into the mouse fields without a flip.
struct WindowPoint {
    double x, y;
};

// Where a world point appears in the window, through the camera the frame and the pick use.
WindowPoint project(float x, float y, float z) {
    // Copying liveScene over frameScene discards edits a test made to frameScene alone, so such
    // edits have to come after the call to project.
    viewState.frameScene = viewState.liveScene;
    fillFrameRecord();
    glMatrixMode(GL_MODELVIEW);
    // The matrices are read while the camera is applied and then popped, so the caller's modelview
    // matrix survives. The matrix mode stays GL_MODELVIEW.
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    applyCamera();
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    WindowPoint p{};
    double depth = 0;
    // The viewport read above takes part in the result, so a test that changes the viewport must
    // set it before projecting. The depth is required by the call but not used.
    gluProject(x, y, z, modelview, projection, viewport, &p.x, &p.y, &depth);
    return p;
}

// Picks with a fresh frame record and the live scene, so changes to liveScene, the board or the
// chooser take effect at once. Tests that need a differing frameScene cannot use it, because it is
// overwritten here.
int16_t pickAt(WindowPoint p) {
    viewState.mouseX = static_cast<float>(p.x);
    viewState.mouseY = static_cast<float>(p.y);
    viewState.frameScene = viewState.liveScene;
    fillFrameRecord();
    return pickAtMouse();
}

// Height 0 puts the point on the board plane. On an occupied square a piece may cover that point.
int16_t pickSquareCentre(int square) { return pickAt(project(squareCentreX(square), 0, squareCentreZ(square))); }

// A frame as the game's loop shows it: drawn, then what lies under the pointer looked up.
int32_t drawFrameAndHover() {
    const int32_t drawn = drawFrame();
    updateHoverAfterFrame();
    return drawn;
}

std::vector<uint8_t> screen() { return readScreen(screenWidth, screenHeight); }

void pointAtSquare(const char* square) {
    const WindowPoint p = project(squareCentreX(sq(square)), 0, squareCentreZ(sq(square)));
    viewState.mouseX = static_cast<float>(p.x);
    viewState.mouseY = static_cast<float>(p.y);
}

// A press where the mouse is, taken by the click handling as a tick takes it.
void clickHere() {
    inputState.leftClicked = 1;
    handleLeftClick();
}

class PickTest : public GameAssetsTest<screenWidth, screenHeight> {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be checked here before the game state is prepared.
        if (IsSkipped() || HasFatalFailure()) return;
        showGameInPlay(screenWidth, screenHeight, 0, 0);
        resetSoundTable();
        // Side 1 is played by a human and side 2 by the computer. The hover tests depend on this,
        // since a square is picked only while a human is to move.
        gameState.playerType[1] = 1;
        gameState.playerType[2] = 2;
    }
};

TEST_F(PickTest, EmptySquaresPickThemselvesInEachView) {
    struct View {
        const char* name;
        void (*apply)();
    };
    const View views[] = {{"3D Modern", presetModernView}, {"3D Classic", presetClassicView}, {"2D View", presetFlatView}};
    for (const View& view : views) {
        // The preset changes liveScene, which pickSquareCentre then copies into the frame for each
        // square.
        view.apply();
        // The middle of the opening position, with the pieces standing around it.
        for (int square = 16; square < 48; ++square) EXPECT_EQ(pickSquareCentre(square), square) << view.name;
        // Every square of an empty board.
        char saved[64];
        std::memcpy(saved, viewState.displayBoard, 64);
        // A space marks an empty square. With no pieces left, none can hide a square's centre, so
        // the outer rows 0 to 15 and 48 to 63 can be tested too.
        std::memset(viewState.displayBoard, ' ', 64);
        for (int square = 0; square < 64; ++square) EXPECT_EQ(pickSquareCentre(square), square) << view.name;
        // The next view starts again with the pieces standing, as its first loop expects.
        std::memcpy(viewState.displayBoard, saved, 64);
    }
    // Turned half round, the near squares are the far ones.
    presetModernView();
    // Projection and pick both see the turned camera, so the square names must stay tied to the
    // world and not to the screen position.
    viewState.liveScene.yaw = 180;
    EXPECT_EQ(pickSquareCentre(sq("e4")), sq("e4"));
    EXPECT_EQ(pickSquareCentre(sq("d5")), sq("d5"));
    // Off the board nothing is there.
    EXPECT_EQ(pickAt({2, 2}), -1);
}

TEST_F(PickTest, WithBlackAtTheBottomTheSamePixelPicksTheMirroredSquare) {
    struct View {
        const char* name;
        void (*apply)();
    };
    const View views[] = {{"3D Modern", presetModernView}, {"2D View", presetFlatView}};
    for (const View& view : views) {
        view.apply();
        viewState.liveScene.sideTurn = 0;
        const WindowPoint nearLeft = project(squareCentreX(sq("a1")), 0, squareCentreZ(sq("a1")));
        const WindowPoint e2 = project(squareCentreX(sq("e2")), 0, squareCentreZ(sq("e2")));
        viewState.liveScene.sideTurn = 180;
        // Where a1 and e2 were, h8 and d7 now are: the board, pieces and all, turned under the camera.
        EXPECT_EQ(pickAt(nearLeft), sq("h8")) << view.name;
        EXPECT_EQ(pickAt(e2), sq("d7")) << view.name;
        for (int square = 16; square < 48; ++square) EXPECT_EQ(pickSquareCentre(square), square) << view.name;
        viewState.liveScene.sideTurn = 0;
    }
}

TEST_F(PickTest, APieceTopOverTheSquareBehindPicksItsOwnSquare) {
    presetClassicView();
    const int king = sq("e1");
    // Each piece set takes twelve consecutive model slots, and offset 5 is the king used here. For
    // set 1 that is slot 17.
    const Ms3dModel& kingModel = *pieceModels[viewState.pieceSetIndex * 12 + 5];
    // The height below is read from the bounds, so the test stops if they were never computed.
    ASSERT_TRUE(kingModel.boundsKnown);
    const float top = kingModel.boundsMax[1];
    ASSERT_GT(top, 5.0f);
    // Nine tenths of the height keeps the point within the king's top instead of on its very edge,
    // where rounding could miss the model.
    const WindowPoint crown = project(squareCentreX(king), top * 0.9f, squareCentreZ(king));
    EXPECT_EQ(pickAt(crown), king);
    // Without the king the same pixel shows a square further back.
    viewState.displayBoard[king] = ' ';
    // The window point is reused unchanged, so only the missing king can alter the answer. Squares
    // further back have lower indices than e1, and the upper bound keeps the result off e1's own
    // row.
    const int16_t behind = pickAt(crown);
    EXPECT_GE(behind, 0);
    EXPECT_LT(behind, sq("e1") - 7) << "the crown covers a square of another row";
}

TEST_F(PickTest, ChooserChoicesPickOneToFourFromLeftToRight) {
    viewState.promotionShown = 1;
    // A grid over the middle of the window: each name seen, with the mean x of its pixels.
    std::map<int16_t, std::pair<double, int>> seen;
    // The grid has 26 rows and 63 columns, so 1638 separate picks. Averaging x over the hits gives
    // a position for each choice whatever its outline.
    for (int y = 200; y <= 400; y += 8)
        for (int x = 150; x <= 650; x += 8) {
            const int16_t name = pickAt({double(x), double(y)});
            if (name < 0) continue;
            seen[name].first += x;
            ++seen[name].second;
        }
    // Four names in total, together with the check below that 1 to 4 are each present, rules out
    // board squares showing through behind the chooser.
    ASSERT_EQ(seen.size(), 4u) << "only the four choices carry names while the chooser is up";
    // Sampled x starts at 150, so the first mean is bound to exceed this start value.
    double lastX = 0;
    for (int16_t choice = 1; choice <= 4; ++choice) {
        ASSERT_TRUE(seen.count(choice)) << choice;
        const double meanX = seen[choice].first / seen[choice].second;
        EXPECT_GT(meanX, lastX) << choice;
        lastX = meanX;
    }
}

TEST_F(PickTest, NothingIsPickedForTheComputerDuringAGlideOrAfterTheGame) {
    const WindowPoint e2 = project(squareCentreX(sq("e2")), 0, squareCentreZ(sq("e2")));
    viewState.mouseX = static_cast<float>(e2.x);
    viewState.mouseY = static_cast<float>(e2.y);
    struct Case {
        const char* what;
        int16_t side, moving, over;
        int16_t expected;
    };
    // The first row is the control: the same pixel does give e2 when nothing forbids a pick, so
    // the -1 in the other rows comes from the changed condition.
    const Case cases[] = {
        {"a human to move", 1, 0, 0, int16_t(sq("e2"))},
        {"the computer to move", 2, 0, 0, -1},
        {"a piece gliding", 1, 1, 0, -1},
        {"the game over", 1, 0, 1, -1},
    };
    for (const Case& c : cases) {
        gameState.sideToMove = c.side;
        viewState.frameScene = viewState.liveScene;
        // Set on the frame's copy after the scene is copied, since the copy would otherwise
        // overwrite it. This is why the test calls updateHover directly and not pickAt.
        viewState.frameScene.pieceMoving = c.moving;
        gameState.gameOver = c.over;
        // 99 is neither a square nor -1, so a pass proves that updateHover wrote the field and did
        // not leave an old value.
        viewState.pickedSquare = 99;
        fillFrameRecord();
        updateHover();
        EXPECT_EQ(viewState.pickedSquare, c.expected) << c.what;
    }
}

TEST_F(PickTest, ThePickLeavesThePictureAndTheMatricesAsTheyWere) {
    for (const bool chooser : {false, true}) {
        viewState.promotionShown = chooser ? 1 : 0;
        drawFrameAndHover();
        GLdouble projectionBefore[16], projectionAfter[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projectionBefore);
        const std::vector<uint8_t> before = screen();
        ASSERT_NE(std::count(before.begin(), before.end(), before[0]), static_cast<long>(before.size()));
        const int16_t picked = pickAt(chooser ? WindowPoint{400, 300} : project(squareCentreX(sq("e4")), 0, squareCentreZ(sq("e4"))));
        if (!chooser) {
            EXPECT_EQ(picked, sq("e4"));
        }
        EXPECT_TRUE(screen() == before) << (chooser ? "chooser" : "board");
        glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
        EXPECT_EQ(std::memcmp(projectionBefore, projectionAfter, sizeof projectionBefore), 0);
        GLint mode = 0;
        glGetIntegerv(GL_RENDER_MODE, &mode);
        EXPECT_EQ(mode, GL_RENDER);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
}

TEST_F(PickTest, HoverOverPiecesTargetsAndTheOpponent) {
    struct Case {
        const char* what;
        const char* square;
        bool select;
        int16_t active;
    };
    // The two e4 rows differ only in whether targets are marked, so an empty square becomes active
    // through moveTargets alone. The e5 row shows that marks elsewhere do not make it active.
    const Case cases[] = {
        {"own piece", "g1", false, 1},
        {"opponent's piece", "g8", false, 0},
        {"empty square", "e4", false, 0},
        {"target of the selected pawn", "e4", true, 1},
        {"empty square not a target", "e5", true, 0},
    };
    for (const Case& c : cases) {
        std::memset(viewState.moveTargets, 0, sizeof viewState.moveTargets);
        if (c.select) {
            // Marks what selecting the e2 pawn gives: 1 on the squares it can reach and 2 on its
            // own square.
            viewState.moveTargets[sq("e3")] = viewState.moveTargets[sq("e4")] = 1;
            viewState.moveTargets[sq("e2")] = 2;
        }
        const WindowPoint p = project(squareCentreX(sq(c.square)), 0, squareCentreZ(sq(c.square)));
        viewState.mouseX = static_cast<float>(p.x);
        viewState.mouseY = static_cast<float>(p.y);
        viewState.frameScene = viewState.liveScene;
        // Cleared so that a 1 left by the previous case cannot pass for this one's result.
        viewState.pointerOverActive = 0;
        fillFrameRecord();
        updateHover();
        EXPECT_EQ(viewState.pickedSquare, sq(c.square)) << c.what;
        EXPECT_EQ(viewState.pointerOverActive, c.active) << c.what;
    }
}

TEST_F(PickTest, HoverOverMenusAndTheSetupCard) {
    // Points at the middle of a box, away from shared edges, and runs one hover update. Menu and
    // hover fields are not reset, so each step below builds on the state left by the one before.
    auto pointAt = [](const HitBox& box) {
        viewState.mouseX = (box.left + box.right) / 2;
        viewState.mouseY = (box.bottom + box.top) / 2;
        viewState.pointerOverActive = 0;
        viewState.frameScene = viewState.liveScene;
        fillFrameRecord();
        updateHover();
    };
    // Titles alone only light up while no menu is open.
    pointAt(menuTitleBox(2));
    EXPECT_EQ(viewState.titleHover[2], 1);
    EXPECT_EQ(viewState.pointerOverActive, 1);
    EXPECT_EQ(viewState.menuOpen[2], 0);

    // With "Game" open, sliding onto "Windows" opens it instead.
    viewState.menuOpen[0] = 1;
    pointAt(menuTitleBox(2));
    EXPECT_EQ(viewState.menuOpen[0], 0);
    EXPECT_EQ(viewState.menuOpen[2], 1);
    EXPECT_EQ(viewState.titleHover[0], 0);

    // The first argument is the menu and the second the item. Menu 2 is open at this point because
    // the slide above opened it.
    pointAt(menuItemBox(2, 1));
    EXPECT_EQ(viewState.menuHoverItem, 1);
    EXPECT_EQ(viewState.pointerOverActive, 1);
    // On the edge shared by two items the later one wins.
    viewState.mouseX = menuItemBox(2, 1).left + 5;
    // The bottom of item 1 is also the top of item 2, and both boxes include their edge, so the
    // order of testing decides.
    viewState.mouseY = menuItemBox(2, 1).bottom;
    fillFrameRecord();
    updateHover();
    EXPECT_EQ(viewState.menuHoverItem, 2);
    pointAt(menuItemBox(0, 1));  // an item of a closed menu
    // -1 means no item. Menu 0 was closed by the slide, so its item boxes no longer react.
    EXPECT_EQ(viewState.menuHoverItem, -1);
    viewState.menuOpen[2] = 0;

    viewState.setupShown = 1;
    pointAt(sideButtonBox(1));
    // The boxes are numbered from 1 but the hover flags from 0, so button 1 sets flag 0.
    EXPECT_EQ(viewState.sideButtonHover[0], 1);
    EXPECT_EQ(viewState.sideButtonHover[1], 0);
    EXPECT_EQ(viewState.pointerOverActive, 1);
    pointAt(sideButtonBox(2));
    EXPECT_EQ(viewState.sideButtonHover[0], 0);
    EXPECT_EQ(viewState.sideButtonHover[1], 1);
    pointAt(startButtonBox());
    EXPECT_EQ(viewState.startButtonHover, 1);
    EXPECT_EQ(viewState.sideButtonHover[1], 0);
    EXPECT_EQ(viewState.pointerOverActive, 0);
    // Over the board behind the card only the card decides: no highlight over own pieces.
    const WindowPoint e2 = project(squareCentreX(sq("e2")), 0, squareCentreZ(sq("e2")));
    viewState.mouseX = static_cast<float>(e2.x);
    viewState.mouseY = static_cast<float>(e2.y);
    viewState.pointerOverActive = 0;
    fillFrameRecord();
    updateHover();
    // The square is still picked behind the card. What the card suppresses is the active pointer,
    // which would otherwise be 1 over White's own pawn.
    EXPECT_EQ(viewState.pickedSquare, sq("e2"));
    EXPECT_EQ(viewState.startButtonHover, 0);
    EXPECT_EQ(viewState.pointerOverActive, 0);
}

// Each input of the pick changed alone, from a pointer resting over e2's pawn: the reusing pick
// runs a fresh selection pass and answers as a fresh pick does; at rest it runs none.
// Pieces and squares whose box lies outside the pick region are not drawn in the pick pass;
// over a grid of pixels in every view the answers are those of a pass that draws them all.
TEST_F(PickTest, SkippingModelsOutsideThePickRegionChangesNoAnswer) {
    struct View {
        const char* name;
        void (*apply)();
    };
    const View views[] = {
        {"3D Modern", presetModernView},
        {"3D Classic", presetClassicView},
        {"2D View", presetFlatView},
        {"3D Modern, turned and close", [] {
             presetModernView();
             viewState.liveScene.yaw = 150;
             viewState.liveScene.distance = static_cast<int16_t>(viewState.liveScene.distance / 3);
             viewState.liveScene.pitch += 20;
         }},
        {"chooser", [] {
             presetModernView();
             viewState.promotionShown = 1;
         }},
    };
    for (const View& view : views) {
        // Cleared before the view is applied, because the chooser entry switches it on itself.
        viewState.promotionShown = 0;
        view.apply();
        std::map<int16_t, int> names;
        const uint32_t skippedBefore = pickMemo.modelsSkipped;
        // A step of 23 pixels gives 26 rows by 35 columns, 910 pixels per view, each picked twice.
        for (int y = 5; y < screenHeight; y += 23)
            for (int x = 3; x < screenWidth; x += 23) {
                // The full pass supplies the reference answer. Skipping is switched on again
                // straight after, so the flag is on when the loop ends.
                pickMemo.skipsModelsOutside = false;
                const int16_t everyModel = pickAt({double(x), double(y)});
                pickMemo.skipsModelsOutside = true;
                const int16_t skipping = pickAt({double(x), double(y)});
                ASSERT_EQ(skipping, everyModel) << view.name << " at " << x << ", " << y;
                ++names[everyModel];
            }
        // Without this the test would also pass if no model had ever been skipped.
        EXPECT_GT(pickMemo.modelsSkipped, skippedBefore) << view.name;
        // Guards against a grid that mostly hits nothing. The chooser can give five answers, its
        // four choices and -1, while a board view must show at least 30.
        EXPECT_GE(names.size(), viewState.promotionShown ? 5u : 30u) << view.name << ": too few different answers";
    }
    viewState.promotionShown = 0;
}

TEST_F(PickTest, AReusedPickEqualsAFreshPickWhenAnyInputChanges) {
    struct Change {
        const char* what;
        void (*apply)();
    };
    // The camera entries edit frameScene directly, since only fillFrameRecord runs after them and
    // it is not preceded by a copy from liveScene. The flat preset writes liveScene and so needs
    // its own copy.
    const Change changes[] = {
        {"mouse x", [] { viewState.mouseX += 40; }},
        {"mouse y", [] { viewState.mouseY += 40; }},
        {"viewport", [] { glViewport(0, 0, screenWidth / 2, screenHeight / 2); }},
        {"yaw", [] { viewState.frameScene.yaw += 30; }},
        {"distance", [] { viewState.frameScene.distance = static_cast<int16_t>(viewState.frameScene.distance + 20); }},
        {"pitch", [] { viewState.frameScene.pitch += 15; }},
        {"height", [] { viewState.frameScene.height = static_cast<int16_t>(viewState.frameScene.height + 10); }},
        {"pan x", [] { viewState.frameScene.panX += 5; }},
        {"pan y", [] { viewState.frameScene.panY += 5; }},
        {"pan z", [] { viewState.frameScene.panZ += 5; }},
        {"the pawn gone", [] { viewState.displayBoard[sq("e2")] = ' '; }},
        {"piece set", [] { viewState.pieceSetIndex = static_cast<int16_t>((viewState.pieceSetIndex + 1) % 6); }},
        {"flat view", [] {
             presetFlatView();
             viewState.frameScene = viewState.liveScene;
         }},
        {"chooser shown", [] { viewState.promotionShown = 1; }},
        {"chooser square", [] { viewState.promotionSquare = static_cast<int16_t>(sq("e8")); }},
        {"side to move", [] { gameState.sideToMove = 2; }},
        {"game over", [] { gameState.gameOver = 1; }},
        {"selection", [] { viewState.selectedSquare = static_cast<int16_t>(sq("e2")); }},
    };
    char opening[64];
    std::memcpy(opening, viewState.displayBoard, 64);
    for (const Change& change : changes) {
        // Each case starts from the same state. The preset resets liveScene, and project then
        // copies it over the frameScene edits of the previous case.
        presetModernView();
        glViewport(0, 0, screenWidth, screenHeight);
        std::memcpy(viewState.displayBoard, opening, 64);
        viewState.pieceSetIndex = 1;
        viewState.promotionShown = 0;
        viewState.promotionSquare = 0;
        viewState.selectedSquare = -1;
        gameState.sideToMove = 1;
        gameState.gameOver = 0;
        // One unit above the board the point lies on the pawn's body, so removing the pawn changes
        // what is under the pointer. The viewport was reset first because the projection reads it.
        const WindowPoint e2 = project(squareCentreX(sq("e2")), 1.0f, squareCentreZ(sq("e2")));
        viewState.mouseX = static_cast<float>(e2.x);
        viewState.mouseY = static_cast<float>(e2.y);
        fillFrameRecord();
        ASSERT_EQ(pickAtMouseReusing(), sq("e2")) << change.what;
        // The first call may or may not have needed a fresh pass, depending on what the memo held,
        // so counting starts after it.
        const uint32_t passes = pickMemo.freshPicks;
        EXPECT_EQ(pickAtMouseReusing(), sq("e2")) << change.what;
        EXPECT_EQ(pickMemo.freshPicks, passes) << "at rest, before " << change.what;

        change.apply();
        fillFrameRecord();
        const int16_t reused = pickAtMouseReusing();
        // Exactly one new pass, even for a change that may leave the answer the same. The counter
        // is checked before the plain pick below, so that pick cannot influence it.
        EXPECT_EQ(pickMemo.freshPicks, passes + 1) << change.what;
        EXPECT_EQ(reused, pickAtMouse()) << change.what;
    }
    glViewport(0, 0, screenWidth, screenHeight);
    std::memcpy(viewState.displayBoard, opening, 64);
}

// The frame picks where the pointer was; the pointer then moves on before the click, within
// the same frame pass. The click acts on the square under the pointer when it is clicked.
TEST_F(PickTest, AClickActsOnTheSquareUnderThePointerAtTheClick) {
    struct Case {
        const char* what;
        const char* selected;  // before the frame, or nullptr
        const char* framePick;  // where the pointer was when the frame picked
        const char* clicked;    // where it is at the click
        const char* selectedAfter;  // or nullptr
        const char* pawnOn;     // where White's e-pawn stands after the click
    };
    const Case cases[] = {
        {"from an empty square onto a knight", nullptr, "e4", "g1", "g1", "e2"},
        {"from the selected pawn onto its target", "e2", "e2", "e4", nullptr, "e4"},
        {"from a target onto another piece", "e2", "e4", "d2", nullptr, "e2"},
        {"not moved", nullptr, "e2", "e2", "e2", "e2"},
    };
    for (const Case& c : cases) {
        SetUp();
        presetModernView();
        const char pawn = gameState.board[static_cast<size_t>(sq("e2"))];
        if (c.selected) {
            pointAtSquare(c.selected);
            drawFrameAndHover();
            clickHere();
            ASSERT_EQ(viewState.selectedSquare, sq(c.selected)) << c.what;
        }
        pointAtSquare(c.framePick);
        drawFrameAndHover();
        ASSERT_EQ(viewState.pickedSquare, sq(c.framePick)) << c.what;
        const uint32_t picks = pickMemo.freshPicks;
        pointAtSquare(c.clicked);
        clickHere();
        EXPECT_EQ(viewState.selectedSquare, c.selectedAfter ? sq(c.selectedAfter) : noSquare) << c.what;
        EXPECT_EQ(gameState.board[static_cast<size_t>(sq(c.pawnOn))], pawn) << c.what;
        // No second pick when the pointer stayed where the frame picked.
        if (std::strcmp(c.framePick, c.clicked) == 0) {
            EXPECT_EQ(pickMemo.freshPicks, picks) << c.what;
        }
    }
}

// Board clicks while a piece glides act once it stands, in order and each where it was made; a
// third is dropped; a title click opens its menu at once and is no board click; a card that
// comes up meanwhile takes the held clicks away.
TEST_F(PickTest, BoardClicksDuringAGlideActWhenItStands) {
    setGlideArrivalHook(finishGlide);
    gameState.playerType[2] = playerHuman;
    presetFlatView();
    // The frame that sees the piece arrive ends the move, yet draws it gliding still: held
    // clicks wait for the next one, which draws the board at rest.
    auto glideEnds = [] {
        SceneState& scene = viewState.liveScene;
        scene.pieceX = scene.targetX;
        scene.pieceZ = scene.targetZ;
        const uint8_t held = inputState.heldBoardClickCount;
        drawFrameAndHover();
        EXPECT_EQ(scene.pieceMoving, 0);
        actOnHeldBoardClicks();
        EXPECT_EQ(inputState.heldBoardClickCount, held);
        drawFrameAndHover();
    };
    const char whitePawn = gameState.board[static_cast<size_t>(sq("e2"))];
    const char blackPawn = gameState.board[static_cast<size_t>(sq("e7"))];
    for (const char* square : {"e2", "e4"}) {
        pointAtSquare(square);
        drawFrameAndHover();
        clickHere();
    }
    ASSERT_EQ(viewState.liveScene.pieceMoving, 1);
    for (const char* square : {"e7", "e5", "d7"}) {
        pointAtSquare(square);
        clickHere();
    }
    EXPECT_EQ(viewState.selectedSquare, noSquare) << "nothing is picked up while the pawn glides";
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e7"))], blackPawn);
    EXPECT_EQ(inputState.heldBoardClickCount, 2);
    glideEnds();
    actOnHeldBoardClicks();
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e4"))], whitePawn);
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e5"))], blackPawn) << "e7 then e5 played 1...e5";
    EXPECT_EQ(viewState.liveScene.pieceMoving, 1);
    EXPECT_EQ(inputState.heldBoardClickCount, 0) << "the third click was dropped";
    EXPECT_EQ(viewState.selectedSquare, noSquare);

    // During Black's glide: the Graphics title opens its menu at once; the click is not held.
    const HitBox title = menuTitleBox(1);
    viewState.mouseX = (title.left + title.right) / 2;
    viewState.mouseY = (title.bottom + title.top) / 2;
    clickHere();
    EXPECT_EQ(viewState.menuOpen[1], 1);
    EXPECT_EQ(inputState.heldBoardClickCount, 0);
    clickHere();  // closes it again
    ASSERT_EQ(viewState.menuOpen[1], 0);
    glideEnds();

    // Black clicks during 2.Nf3's glide; "New Game" comes first and takes the click away.
    for (const char* square : {"g1", "f3"}) {
        pointAtSquare(square);
        drawFrameAndHover();
        clickHere();
    }
    ASSERT_EQ(viewState.liveScene.pieceMoving, 1);
    pointAtSquare("e5");
    clickHere();
    EXPECT_EQ(inputState.heldBoardClickCount, 1);
    requestNewGame();
    EXPECT_EQ(inputState.heldBoardClickCount, 0);
    drawFrameAndHover();
    const HitBox start = startButtonBox();
    viewState.mouseX = (start.left + start.right) / 2;
    viewState.mouseY = (start.bottom + start.top) / 2;
    clickHere();
    ASSERT_EQ(viewState.setupShown, 0);
    actOnHeldBoardClicks();
    EXPECT_EQ(viewState.selectedSquare, noSquare);
    setGlideArrivalHook(nullptr);
}

}  // namespace
