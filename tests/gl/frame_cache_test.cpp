// The frame's kept pictures under a real OpenGL context with the generated pack: a frame that
// puts back its scene or its panels is the same, pixel for pixel, as one drawn afresh from the
// same records, whatever changed before it; nothing is put back across a change of what the
// picture was drawn from; a glide's frames, drawn only in the piece's box over the frame kept
// without it, equal frames drawn whole.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "chess/position.h"
#include "gl/game_assets_test.h"
#include "interaction/view_presets.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"
#include "replay/replay_state.h"
#include "render/frame.h"
#include "render/frame_cache.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "unit/chess_test_support.h"

namespace {
constexpr int screenWidth = 480, screenHeight = 360;

using Image = std::vector<uint8_t>;

Image screen() { return readScreen(screenWidth, screenHeight); }

// The next frame puts nothing back and keeps nothing: it meets a cache that holds no picture,
// and no earlier frame had its inputs. (The caller puts the cache back afterwards, with its
// pictures untouched.)
void drawNextFrameWhole() {
    frameCache = FrameCache{};
    frameCache.glideBoxes = false;
    frameCache.lastSceneInputs.viewport[2] = -1;
    frameCache.lastOverlayInputs.screenWidth = -1;
}

// The frame as it would be with nothing kept, from the same records; the records and the
// cache are left as they were, so the game's next frame is unaffected.
Image freshFrame() {
    const ViewState view = viewState;
    const GameState game = gameState;
    const ReplayState replay = replayState;
    const FrameCache cache = frameCache;
    drawNextFrameWhole();
    drawFrame();
    Image picture = screen();
    viewState = view;
    gameState = game;
    replayState = replay;
    frameCache = cache;
    return picture;
}

// Draws one frame as the game does and returns it with the one drawn afresh from the same
// records.
void drawFrameAndReference(Image& drawn, Image& reference) {
    const ViewState view = viewState;
    const GameState game = gameState;
    const ReplayState replay = replayState;
    // Drawn even when it repeats the last frame, so that what it puts back is on the screen.
    forgetShownFrame();
    drawFrame();
    drawn = screen();
    const ViewState after = viewState;
    const GameState gameAfter = gameState;
    const ReplayState replayAfter = replayState;
    viewState = view;
    gameState = game;
    replayState = replay;
    reference = freshFrame();
    viewState = after;
    gameState = gameAfter;
    replayState = replayAfter;
}

bool panelsHeld() { return !frameCache.sceneAndPanels.patches.empty(); }

float centreX(const HitBox& box) { return (box.left + box.right) / 2; }
float centreY(const HitBox& box) { return (box.bottom + box.top) / 2; }

class FrameCacheTest : public GameAssetsTest<screenWidth, screenHeight> {
protected:
    static void TearDownTestSuite() {
        appState.replaying = 0;
        appState.recordFailed = 0;
        replayState = ReplayState{};
        dropFrameCache();
        GameAssetsTest::TearDownTestSuite();
    }
    void SetUp() override {
        GameAssetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The pointer rests over the background, clear of the board and the windows.
        showGameInPlay(screenWidth, screenHeight, 12, 12);
        appState.replaying = 0;
        appState.recordFailed = 0;
        replayState = ReplayState{};
        gameState.playerType[1] = gameState.playerType[2] = 1;
        // A game under way: a capture, marks of the last move, a line in the move list.
        viewState.displayBoard[sq("d7")] = ' ';
        gameState.board[static_cast<size_t>(sq("d7"))] = ' ';
        gameState.capturedBy[1][0] = 'p';
        viewState.lastMoveMarks[sq("e2")] = viewState.lastMoveMarks[sq("e4")] = 2;
        std::snprintf(gameState.moveListWhite[0], sizeof gameState.moveListWhite[0], "1. e4");
        dropFrameCache();
    }

    struct AtRest {
        bool scene, panels;
    };
    // Frames until both pictures are kept and put back; whether the frame after that put back
    // the scene and the panels.
    static AtRest drawUntilAtRest() {
        for (int frame = 0; frame < 4; ++frame) drawFrame();
        const uint32_t scenes = frameCache.freshScenes, panels = frameCache.freshPanels;
        forgetShownFrame();
        drawFrame();
        return {frameCache.freshScenes == scenes, frameCache.freshPanels == panels};
    }
    static void settle() {
        const AtRest rest = drawUntilAtRest();
        ASSERT_TRUE(rest.scene) << "a scene at rest is put back";
        ASSERT_TRUE(rest.panels) << "panels at rest are put back";
    }
    // A label that blinks changes with the calendar second, so the panels rest only within one
    // second: settled again when a second ended on the way.
    static void settleWithinOneSecond() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::time_t second = std::time(nullptr);
            const AtRest rest = drawUntilAtRest();
            if (std::time(nullptr) != second) continue;
            ASSERT_TRUE(rest.scene && rest.panels) << "a frame at rest within one second is put back";
            return;
        }
        FAIL() << "no second of ten held the frames that settle";
    }

};

enum class Redraws { Scene, Panels, Neither };

struct Change {
    const char* what;
    Redraws redraws;
    void (*apply)();
    bool shows = true;  // false: the picture stays the same
};

// Each a change to what a frame is drawn from, alone, from a game at rest.
const Change changesToWhatAFrameShows[] = {
    {"yaw", Redraws::Scene, [] { viewState.liveScene.yaw += 25; }},
    {"distance", Redraws::Scene, [] { viewState.liveScene.distance = static_cast<int16_t>(viewState.liveScene.distance + 15); }},
    {"pitch", Redraws::Scene, [] { viewState.liveScene.pitch += 10; }},
    {"height", Redraws::Scene, [] { viewState.liveScene.height = static_cast<int16_t>(viewState.liveScene.height + 5); }},
    {"pan x", Redraws::Scene, [] { viewState.liveScene.panX += 4; }},
    {"pan y", Redraws::Scene, [] { viewState.liveScene.panY += 4; }},
    {"pan z", Redraws::Scene, [] { viewState.liveScene.panZ += 4; }},
    {"a piece gone", Redraws::Scene, [] { viewState.displayBoard[sq("g1")] = ' '; }},
    {"a target lit", Redraws::Scene, [] { viewState.moveTargets[sq("e3")] = 1; }},
    {"last move marks", Redraws::Scene, [] { viewState.lastMoveMarks[sq("e4")] = 0; }},
    {"a piece picked up", Redraws::Scene, [] {
         viewState.selectedSquare = static_cast<int16_t>(sq("e2"));
         viewState.moveTargets[sq("e2")] = 2;
     }},
    {"flat view", Redraws::Scene, [] { presetFlatView(); }},
    {"shadows off", Redraws::Scene, [] { viewState.shadowsOn = 0; }},
    {"reflections off", Redraws::Scene, [] { viewState.reflectionsOn = 0; }},
    {"another board", Redraws::Scene, [] { viewState.boardIndex = 3; }},
    {"another piece set", Redraws::Scene, [] { viewState.pieceSetIndex = 4; }},
    {"opening card", Redraws::Scene, [] { viewState.titleShown = 1; }},
    {"chooser", Redraws::Scene, [] { viewState.promotionShown = 1; }},
    {"side to move, chooser up", Redraws::Scene, [] {
         viewState.promotionShown = 1;
         gameState.sideToMove = 2;
     }},
    {"catalogue loaded again", Redraws::Scene, [] { ++catalogueGeneration; }, false},
    {"setup card", Redraws::Panels, [] { viewState.setupShown = 1; }},
    {"a menu open", Redraws::Panels, [] { viewState.menuOpen[1] = 1; }},
    // The pointer moves and the panels light as the frame's hover update lights them.
    {"pointer over a title", Redraws::Panels, [] {
         viewState.mouseX = centreX(menuTitleBox(2));
         viewState.mouseY = centreY(menuTitleBox(2));
         viewState.titleHover[2] = 1;
     }},
    {"pointer over a menu item", Redraws::Panels, [] {
         viewState.menuOpen[1] = 1;
         viewState.mouseX = centreX(menuItemBox(1, 3));
         viewState.mouseY = centreY(menuItemBox(1, 3));
         viewState.menuHoverItem = 3;
     }},
    {"clock off", Redraws::Panels, [] { viewState.clockOn = 0; }},
    {"captures off", Redraws::Panels, [] { viewState.capturesOn = 0; }},
    {"moves off", Redraws::Panels, [] { viewState.movesOn = 0; }},
    {"a clock second", Redraws::Panels, [] { viewState.clockMs[2] -= 1000; }},
    {"a capture", Redraws::Panels, [] { gameState.capturedBy[2][0] = 'Q'; }},
    {"a move listed", Redraws::Panels, [] {
         std::snprintf(gameState.moveListBlack[0], sizeof gameState.moveListBlack[0], "e5");
     }},
    {"the other player, setup card up", Redraws::Panels, [] {
         viewState.setupShown = 1;
         gameState.playerType[2] = 2;
         gameState.computerLevel[2] = 3;
     }},
    {"start button lit", Redraws::Panels, [] {
         viewState.setupShown = 1;
         viewState.mouseX = centreX(startButtonBox());
         viewState.mouseY = centreY(startButtonBox());
         viewState.startButtonHover = 1;
     }},
    {"pointer moved over the background", Redraws::Neither, [] {
         viewState.mouseX = 40;
         viewState.mouseY = 30;
     }},
    {"the record not written", Redraws::Panels, [] { appState.recordFailed = 1; }},
    {"replay buttons, one lit, a note", Redraws::Panels, [] {
         appState.replaying = 1;
         replayState.plyShown = 3;
         replayState.buttonHover = 1;
         replayState.note = "Game 3 (White \"A\", Black \"B\"): move 2... Qq9: no such move";
     }},
    {"replay chooser", Redraws::Panels, [] {
         replayState.chooserShown = 1;
         replayState.games.push_back({7, "Thu Mar 05 09:07:03 2026", "Able", "Baker", "1-0", 41, 0, 0});
         replayState.games.push_back({6, "Wed Mar 04 10:00:00 2026", "Carr", "Dunn", "", 12, 0, 0});
         replayState.hoverRow = 1;
         ++replayState.generation;
     }},
    {"pointer lit", Redraws::Neither, [] { viewState.pointerOverActive = 1; }},
    {"fade", Redraws::Neither, [] { viewState.fadeAlpha = 0.5f; }},
};


// Each input changed alone from a settled frame: the first frame after the change, and the
// frame once the new picture has been kept and put back, both equal a frame drawn afresh.
TEST_F(FrameCacheTest, PutBackFramesEqualFreshFramesWhateverChanged) {
    const auto& changes = changesToWhatAFrameShows;
    for (const Change& change : changes) {
        SetUp();
        settle();
        if (HasFatalFailure()) return;
        const uint32_t scenes = frameCache.freshScenes, panels = frameCache.freshPanels;
        change.apply();
        // The frame takes its camera from the live one, as the game's frame does.
        Image drawn, reference;
        drawFrameAndReference(drawn, reference);
        EXPECT_TRUE(drawn == reference) << change.what << ": the first frame after the change";
        EXPECT_EQ(frameCache.freshScenes - scenes, change.redraws == Redraws::Scene ? 1u : 0u) << change.what;
        if (change.redraws == Redraws::Neither) EXPECT_EQ(frameCache.freshPanels, panels) << change.what;
        else EXPECT_EQ(frameCache.freshPanels - panels, 1u) << change.what;

        for (int frame = 0; frame < 3; ++frame) drawFrame();
        const uint32_t settledScenes = frameCache.freshScenes, settledPanels = frameCache.freshPanels;
        drawFrameAndReference(drawn, reference);
        EXPECT_EQ(frameCache.freshScenes, settledScenes) << change.what << ": the new scene is put back";
        EXPECT_EQ(frameCache.freshPanels, settledPanels) << change.what << ": the new panels are put back";
        EXPECT_TRUE(drawn == reference) << change.what << ": a frame put back after the change";
    }
}

// In check the title bar's labels change with the calendar second: the frame after the
// second turns draws its panels again, and equals a fresh frame of that second.
TEST_F(FrameCacheTest, BlinkingLabelsRedrawThePanels) {
    gameState.inCheck[1] = 1;
    settleWithinOneSecond();
    if (HasFatalFailure()) return;
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) == start) drawFrame();
    const uint32_t panels = frameCache.freshPanels;
    const std::time_t second = std::time(nullptr);
    Image drawn, reference;
    drawFrameAndReference(drawn, reference);
    if (std::time(nullptr) != second) GTEST_SKIP() << "the next second began within the frame";
    EXPECT_EQ(frameCache.freshPanels, panels + 1) << "the first frame of a second";
    EXPECT_TRUE(drawn == reference);
}

// A frame that would repeat the picture on screen draws nothing (the game then swaps nothing
// in); any change to what a frame shows, or a lost picture, draws the next one whole.
TEST_F(FrameCacheTest, OnlyAFrameRepeatingTheShownOneIsLeftUndrawn) {
    const Change changes[] = {
        {"pointer moved", Redraws::Neither, [] { viewState.mouseX += 3; }},
        {"pointer lit", Redraws::Neither, [] {
             // The hover update lights the pointer over a piece of the side to move.
             viewState.pointerOverActive = 1;
         }},
        {"thinking pointer", Redraws::Neither, [] {
             gameState.playerType[1] = 2;
             searchHandOver.searchNodes.store(1800 * 4);
         }},
        {"fade", Redraws::Neither, [] { viewState.fadeAlpha = 0.5f; }},
        {"picture lost", Redraws::Neither, [] { appState.pictureLost = 1; }},
        {"a clock second", Redraws::Panels, [] { viewState.clockMs[1] -= 1000; }},
        {"pan x", Redraws::Scene, [] { viewState.liveScene.panX += 4; }},
    };
    for (const Change& change : changes) {
        SetUp();
        searchHandOver.searchNodes.store(0);
        settle();
        if (HasFatalFailure()) return;
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0.5f);
        const Image marked = screen();
        drawFrame();
        EXPECT_TRUE(frameCache.frameRepeated) << change.what;
        EXPECT_TRUE(screen() == marked) << change.what << ": a repeated frame draws nothing";

        change.apply();
        const ViewState view = viewState;
        const GameState game = gameState;
        drawFrame();
        EXPECT_FALSE(frameCache.frameRepeated) << change.what;
        const Image drawn = screen();
        viewState = view;
        gameState = game;
        EXPECT_TRUE(drawn == freshFrame()) << change.what;
    }
    searchHandOver.searchNodes.store(0);
}

// The frame whole as drawn from the record as it stands: nothing put back, nothing kept, the
// record not taken again.
Image drawnFromRecord() {
    const FrameCache cache = frameCache;
    drawNextFrameWhole();
    forgetShownFrame();
    drawRecordedFrame();
    Image picture = screen();
    frameCache = cache;
    return picture;
}

// Everything a frame shows comes from its record: a change to the game's records made after
// the record was taken leaves the frame drawn from it as it was, and shows once the record is
// taken again. A part of the drawing that read a game record itself would show it early, and
// a kept picture compared on the record would then be put back over a changed picture.
TEST_F(FrameCacheTest, AFrameShowsOnlyWhatItsRecordHolds) {
    const auto& changes = changesToWhatAFrameShows;
    for (const Change& change : changes) {
        SetUp();
        takeFrameRecord();
        const Image before = drawnFromRecord();
        change.apply();
        EXPECT_TRUE(drawnFromRecord() == before) << change.what << ": drawn from the record taken before it";
        takeFrameRecord();
        if (change.shows) {
            EXPECT_FALSE(drawnFromRecord() == before) << change.what << ": shown once the record is taken";
        }
    }
}

// While the scene moves neither kept picture can be put back, so neither holds memory, and a
// single still frame amid the motion makes none; a change to the panels alone keeps the
// scene's picture and puts it back.
TEST_F(FrameCacheTest, AMovingSceneHoldsNoPicture) {
    settle();
    if (HasFatalFailure()) return;
    ASSERT_NE(frameCache.scene.texture, 0u);
    ASSERT_TRUE(panelsHeld());
    viewState.clockMs[1] -= 1000;
    drawFrame();
    EXPECT_TRUE(frameCache.scene.valid) << "a clock second";
    for (int frame = 0; frame < 3; ++frame) {
        viewState.liveScene.panX += 4;
        drawFrame();
        EXPECT_EQ(frameCache.scene.texture, 0u) << "moving frame " << frame;
        EXPECT_FALSE(panelsHeld()) << "moving frame " << frame;
        forgetShownFrame();
        drawFrame();
        EXPECT_EQ(frameCache.scene.texture, 0u) << "a still frame after moving frame " << frame;
        EXPECT_FALSE(panelsHeld()) << "a still frame after moving frame " << frame;
    }
    settle();
    EXPECT_TRUE(frameCache.scene.valid && frameCache.sceneAndPanels.valid) << "kept again once still";
}

// The panels' picture holds the parts of the window the panels drew on and no more: in a game
// in play the menu bar and the information windows, not the board between them.
TEST_F(FrameCacheTest, ThePanelsPictureHoldsOnlyWhatThePanelsCover) {
    settle();
    if (HasFatalFailure()) return;
    int64_t held = 0;
    for (const KeptPatch& patch : frameCache.sceneAndPanels.patches) {
        held += int64_t{patch.width} * patch.height;
        EXPECT_TRUE(patch.x >= 0 && patch.y >= 0 && patch.x + patch.width <= screenWidth &&
                    patch.y + patch.height <= screenHeight);
    }
    EXPECT_GT(held, 0);
    EXPECT_LT(held, int64_t{screenWidth} * screenHeight / 2) << "the board's middle is the scene's picture";
    // The middle of the board is no panel's.
    for (const KeptPatch& patch : frameCache.sceneAndPanels.patches)
        EXPECT_FALSE(patch.x <= screenWidth / 2 && screenWidth / 2 < patch.x + patch.width && patch.y <= screenHeight / 2 &&
                     screenHeight / 2 < patch.y + patch.height);
}

// A resized window gets pictures of its own size; nothing of the old size is put back.
TEST_F(FrameCacheTest, AViewportChangeDrawsAfresh) {
    settle();
    const uint32_t scenes = frameCache.freshScenes;
    glViewport(0, 0, screenWidth / 2, screenHeight / 2);
    Image drawn, reference;
    drawFrameAndReference(drawn, reference);
    EXPECT_EQ(frameCache.freshScenes, scenes + 1);
    EXPECT_TRUE(drawn == reference);
    glViewport(0, 0, screenWidth, screenHeight);
}

struct GlideCase {
    const char* what;
    void (*view)();
    int16_t reflections, shadows;
    const char* from;
    const char* to;
};

// Each frame of a glide, drawn in the piece's box over the frame kept without it, equals the
// frame drawn whole, in every view and with each effect, for glides that cross the board, cross
// its edge row and run towards and away from the camera; the frame in which the piece arrives
// still finishes the move. The still pictures kept before the glide are let go meanwhile.
TEST_F(FrameCacheTest, GlideFramesDrawnInTheirBoxEqualWholeFrames) {
    const GlideCase cases[] = {
        {"3D Modern, both effects, up the board", presetModernView, 1, 1, "e2", "e4"},
        {"3D Modern, both effects, along the back row", presetModernView, 1, 1, "a1", "h1"},
        {"3D Modern, reflections only, a long diagonal", presetModernView, 1, 0, "c1", "h6"},
        {"3D Modern, shadows only, towards the camera", presetModernView, 0, 1, "d8", "d5"},
        {"3D Classic, both effects", presetClassicView, 1, 1, "g1", "f3"},
        {"flat view", presetFlatView, 1, 1, "b1", "c3"},
    };
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.view();
        viewState.reflectionsOn = c.reflections;
        viewState.shadowsOn = c.shadows;
        settle();
        const char piece = viewState.displayBoard[sq(c.from)];
        ASSERT_NE(piece, ' ');
        SceneState& live = viewState.liveScene;
        live.pieceMoving = 1;
        live.movingPiece = static_cast<int16_t>(pieceLetterIndex(piece));
        live.pieceX = squareCentreX(sq(c.from));
        live.pieceZ = squareCentreZ(sq(c.from));
        live.targetX = squareCentreX(sq(c.to));
        live.targetZ = squareCentreZ(sq(c.to));
        live.pieceY = live.targetY = 0;
        viewState.displayBoard[sq(c.from)] = ' ';
        gameState.board[static_cast<size_t>(sq(c.from))] = ' ';
        gameState.board[static_cast<size_t>(sq(c.to))] = piece;

        const uint32_t scenes = frameCache.freshScenes, boxes = frameCache.glideBoxesDrawn;
        constexpr int steps = 5;
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(step);
            const float along = static_cast<float>(step) / steps;
            live.pieceX = squareCentreX(sq(c.from)) + (live.targetX - squareCentreX(sq(c.from))) * along;
            live.pieceZ = squareCentreZ(sq(c.from)) + (live.targetZ - squareCentreZ(sq(c.from))) * along;
            Image drawn, reference;
            drawFrameAndReference(drawn, reference);
            EXPECT_TRUE(drawn == reference);
            EXPECT_TRUE(frameCache.scene.texture == 0 && !panelsHeld())
                << "a glide holds no still picture beside the one it draws over";
        }
        EXPECT_EQ(frameCache.glideBoxesDrawn, boxes + steps) << "every frame before the arrival draws just the box";
        EXPECT_EQ(frameCache.freshScenes, scenes + 1) << "the frame without the piece is drawn once";

        live.pieceX = live.targetX;
        live.pieceZ = live.targetZ;
        Image drawn, reference;
        drawFrameAndReference(drawn, reference);
        EXPECT_TRUE(drawn == reference);
        EXPECT_EQ(frameCache.glideBoxesDrawn, boxes + steps) << "the arrival frame is drawn whole";
        EXPECT_EQ(viewState.liveScene.pieceMoving, 0) << "the arrival frame ends the glide";
        EXPECT_EQ(viewState.displayBoard[sq(c.to)], piece) << "and shows the new position";
        EXPECT_EQ(viewState.displayBoard[sq(c.from)], ' ');
    }
}

}  // namespace
