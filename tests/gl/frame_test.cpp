// The game's frame drawn over the catalogue of the generated pack, read back pixel by pixel:
// which passes reach the screen for each board and option, where reflections and shadows may
// land, what the pick pass names, and what the frame that ends a glide sets off.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/sound.h"
#include "game_record/game_move.h"
#include "gl/scene_setup.h"
#include "interaction/glide_end.h"
#include "player/search_thread.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/view_state.h"
#include "render/board_pieces.h"
#include "render/frame.h"
#include "render/frame_record.h"
#include "render/model_slots.h"
#include "support/bmp_reader.h"

namespace {

constexpr int width = 480, height = 360;
constexpr float queenHeight = 16.45f;  // of the generated queen

struct Pixel {
    int x, y;
};
using Image = std::vector<uint8_t>;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = sceneContext(width, height);
        ASSERT_NE(gl, nullptr);
        resetSceneRecords();
        clearBoard();
        // A plain camera: straight ahead, tilted down, the board not turned.
        SceneState& scene = viewState.liveScene;
        scene.distance = 120;
        scene.pitch = 40.0f;
        scene.yaw = 0.0f;
        scene.height = 0;
        scene.panX = scene.panY = scene.panZ = 0.0f;
    }
    void TearDown() override { stopSearch(); }

    static void clearBoard() {
        for (int s = 0; s < 64; ++s) {
            viewState.displayBoard[s] = ' ';
            gameState.board[static_cast<size_t>(s)] = ' ';
        }
    }

    Image frame() {
        drawFrame();
        return gl->readPixels();
    }

    // The modelview of every board drawing in the frame just drawn.
    static void boardMatrix() {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        applyCamera();
    }

    // Where the board point (x, y, z) lands in the window under the last frame's camera.
    static Pixel screenOf(float x, float y, float z) {
        glPushMatrix();
        boardMatrix();
        GLdouble model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glPopMatrix();
        GLdouble wx = 0, wy = 0, wz = 0;
        gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
        return {static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy))};
    }

    // 1 where the board model covers the window under the last frame's camera.
    std::vector<uint8_t> boardOutline() {
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glDisable(GL_DEPTH_TEST);
        boardMatrix();
        boardModels[viewState.boardIndex]->draw();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        std::vector<uint8_t> stencil = readStencil();
        glClear(GL_STENCIL_BUFFER_BIT);
        return stencil;
    }

    static std::vector<uint8_t> readStencil() {
        std::vector<uint8_t> stencil(static_cast<size_t>(width) * height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
        return stencil;
    }

    static int luminanceAt(const Image& image, int x, int y) {
        const uint8_t* p = &image[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3];
        return (30 * p[0] + 59 * p[1] + 11 * p[2]) / 100;
    }
    // Mean luminance of the 7 x 7 pixels around p.
    static int patchLuminance(const Image& image, Pixel p) {
        int sum = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) sum += luminanceAt(image, p.x + dx, p.y + dy);
        return sum / 49;
    }
    // Mean absolute channel difference of two images over the 7 x 7 pixels around p.
    static int patchDifference(const Image& a, const Image& b, Pixel p) {
        int sum = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (static_cast<size_t>(p.y + dy) * width + static_cast<size_t>(p.x + dx)) * 3 + c;
                    sum += std::abs(a[i] - b[i]);
                }
        return sum / (49 * 3);
    }

    static bool samePatch(const Image& a, const Image& b, Pixel p) {
        for (int dy = -3; dy <= 3; ++dy) {
            const size_t row = (static_cast<size_t>(p.y + dy) * width + static_cast<size_t>(p.x - 3)) * 3;
            if (std::memcmp(&a[row], &b[row], 7 * 3) != 0) return false;
        }
        return true;
    }

    TestGlContext* gl = nullptr;
};

// Board variant and options against what reaches the screen. A light queen stands alone on
// square 27; its reflection is looked for in front of it, where the mirrored queen's middle
// shows, and its shadow behind it on the left, away from the lights, each compared with the
// same frame without the queen. The opaque board is compared with the board drawn alone.
TEST_F(FrameTest, BoardPassesFollowTheVariantAndTheOptions) {
    struct Case {
        const char* name;
        int16_t board, shadows, reflections, flat;
        float yaw;
        bool opaqueBoard, reflectionShown, shadowShown;
    };
    const Case cases[] = {
        {"canvas, shadows off", 0, 0, 1, 0, 0, true, false, false},
        {"canvas, shadows on", 0, 1, 1, 0, 0, false, false, true},
        {"wood, reflections only", 1, 0, 1, 0, 0, false, true, false},
        {"marble, both", 2, 1, 1, 0, 0, false, true, true},
        {"steel, both off", 5, 0, 0, 0, 0, true, false, false},
        {"rosewood, shadows only, board turned", 3, 1, 0, 0, 90.0f, false, false, true},
        {"black-white marble, both, board turned half round", 4, 1, 1, 0, 180.0f, false, true, true},
        {"flat view, wood, both on", 1, 1, 1, 1, 0, false, false, false},
        {"flat view, canvas, shadows off", 0, 0, 1, 1, 0, true, false, false},
    };
    const int queenSquare = 27;
    const float qx = squareCentreX(queenSquare), qz = squareCentreZ(queenSquare);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewState.boardIndex = c.board;
        viewState.shadowsOn = c.shadows;
        viewState.reflectionsOn = c.reflections;
        viewState.flatView = c.flat;
        viewState.liveScene.yaw = c.yaw;

        clearBoard();
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        const Image empty = frame();
        // Stencil work leaves its test function behind; a frame without effects never sets it.
        GLint stencilFunction = 0;
        glGetIntegerv(GL_STENCIL_FUNC, &stencilFunction);
        EXPECT_EQ(stencilFunction == GL_EQUAL, !c.opaqueBoard);
        for (uint8_t s : readStencil()) ASSERT_EQ(s, 0) << "the frame leaves the stencil buffer clear";

        viewState.displayBoard[queenSquare] = 'q';
        const Image withQueen = frame();

        // An empty square far from the queen, against the board drawn alone, opaque.
        const Pixel far = screenOf(squareCentreX(45), 0.0f, squareCentreZ(45));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        boardMatrix();
        boardModels[c.board]->draw();
        const Image boardAlone = gl->readPixels();
        EXPECT_EQ(samePatch(empty, boardAlone, far), c.opaqueBoard);

        const Pixel mirrored = screenOf(qx, -queenHeight / 2, qz);
        const int reflection = patchDifference(withQueen, empty, mirrored);
        if (c.reflectionShown)
            EXPECT_GT(reflection, 8);
        else
            EXPECT_EQ(reflection, 0);

        // The shadow lies towards the far left of the window whatever the board's turn: the
        // board point under it is the world offset turned back by the yaw.
        const float yaw = c.yaw * 3.14159265f / 180.0f;
        int darkening = 0;
        for (float fraction : {0.4f, 0.47f}) {
            const float along = -fraction * queenHeight;
            const float bx = along * std::cos(yaw) - along * std::sin(yaw);
            const float bz = along * std::sin(yaw) + along * std::cos(yaw);
            const Pixel shadow = screenOf(qx + bx, 0.0f, qz + bz);
            darkening = std::max(darkening, patchLuminance(empty, shadow) - patchLuminance(withQueen, shadow));
        }
        if (c.shadowShown)
            EXPECT_GT(darkening, 8);
        else
            EXPECT_EQ(darkening, 0);
    }
}

// Pieces on the edge rows of a turned board, seen low: the near pieces' reflections and the
// far pieces' shadows would reach past the board's edges. Outside the board's outline the
// frame with both effects is the frame without them, pixel for pixel; inside they show.
TEST_F(FrameTest, ReflectionsAndShadowsStayInsideTheBoardsOutline) {
    const int16_t boards[] = {1, 5};
    for (int16_t board : boards) {
        SCOPED_TRACE(board);
        resetSceneRecords();  // the opening position
        viewState.boardIndex = board;
        SceneState& scene = viewState.liveScene;
        scene.distance = 150;
        scene.pitch = 22.0f;
        scene.yaw = 45.0f;
        scene.height = 0;
        scene.panX = scene.panY = scene.panZ = 0.0f;
        viewState.shadowsOn = 0;
        viewState.reflectionsOn = 0;
        const Image plain = frame();
        viewState.shadowsOn = 1;
        viewState.reflectionsOn = 1;
        const Image effects = frame();
        const std::vector<uint8_t> outline = boardOutline();

        int outsideChanged = 0, insideChanged = 0, outsidePixels = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const bool changed = std::memcmp(&plain[i * 3], &effects[i * 3], 3) != 0;
            if (outline[i]) {
                insideChanged += changed;
            } else {
                ++outsidePixels;
                outsideChanged += changed;
            }
        }
        EXPECT_GT(outsidePixels, width * height / 4);
        EXPECT_EQ(outsideChanged, 0);
        EXPECT_GT(insideChanged, width * height / 20);
    }
}

// An en-passant marker is no piece: in every view the frame equals the frame of the empty
// board, and the pick pass names its square once, as for an empty square.
TEST_F(FrameTest, EnPassantMarkersShowNoPiece) {
    for (int16_t flat : {0, 1}) {
        SCOPED_TRACE(flat);
        viewState.flatView = flat;
        clearBoard();
        const Image empty = frame();
        viewState.displayBoard[20] = 'e';
        viewState.displayBoard[43] = 'E';
        viewState.displayBoard[0] = '\0';
        EXPECT_TRUE(frame() == empty);
    }
}

// Selection mode over the whole view: one name on every record; a square and the piece on it
// share the square's name, so an occupied square is named twice, any other square once.
TEST_F(FrameTest, PickPassNamesEachSquareAndPieceOnce) {
    struct Case {
        const char* name;
        void (*draw)(RenderPass);
    };
    const Case cases[] = {{"3D pieces", drawPieces3D}, {"flat pieces", drawPieces2D}};
    viewState.liveScene.pitch = 90.0f;  // every square in sight
    viewState.liveScene.distance = 150;
    drawFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoard();
        viewState.displayBoard[4] = 'K';
        viewState.displayBoard[60] = 'k';
        viewState.displayBoard[33] = 'n';
        viewState.displayBoard[20] = 'e';
        fillFrameRecord();
        std::vector<GLuint> buffer(4096);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glLoadIdentity();
        gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        c.draw(RenderPass::Pick);
        const GLint hits = glRenderMode(GL_RENDER);
        ASSERT_GT(hits, 0);
        int named[64] = {};
        size_t at = 0;
        for (GLint h = 0; h < hits; ++h) {
            ASSERT_EQ(buffer[at], 1u) << "names on hit record " << h;
            const GLuint name = buffer[at + 3];
            ASSERT_LT(name, 64u);
            ++named[name];
            at += 4;
        }
        for (int s = 0; s < 64; ++s) {
            const bool occupied = s == 4 || s == 60 || s == 33;
            EXPECT_EQ(named[s], occupied ? 2 : 1) << "square " << s;
        }
    }
}

// The chooser floats before the camera with the four choices of the side to move, light for
// side 1 and dark for side 2, each choice carrying its number 1..4 in the pick pass.
TEST_F(FrameTest, PromotionChooserShowsTheMoversPieces) {
    const float choiceX[4] = {-9.0f, -3.0f, 3.0f, 9.0f};
    auto choicePixel = [&](int k) {
        glPushMatrix();
        glLoadIdentity();
        gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        glRotatef(33.0f, 1.0f, 0.0f, 0.0f);
        GLdouble model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glPopMatrix();
        GLdouble wx = 0, wy = 0, wz = 0;
        // Low on the choice's body, on its axis.
        gluProject(choiceX[k], 2.0, 0.0, model, projection, viewport, &wx, &wy, &wz);
        return Pixel{static_cast<int>(wx), static_cast<int>(wy)};
    };
    viewState.promotionShown = 1;
    Image shown[3];
    for (int16_t side : {1, 2}) {
        gameState.sideToMove = side;
        shown[side] = frame();
    }
    viewState.promotionShown = 0;
    const Image hidden = frame();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        const Pixel p = choicePixel(k);
        EXPECT_GT(patchLuminance(shown[1], p), 2 * patchLuminance(shown[2], p) + 20);
        EXPECT_GT(patchDifference(shown[1], hidden, p), 20);
    }

    std::vector<GLuint> buffer(256);
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    drawPromotionChooser(RenderPass::Pick);
    const GLint hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 4);
    for (GLint h = 0; h < hits; ++h) {
        EXPECT_EQ(buffer[h * 4], 1u);
        EXPECT_EQ(buffer[h * 4 + 3], static_cast<GLuint>(h + 1));
    }
}

TEST_F(FrameTest, NothingIsDrawnBeforeReady) {
    appState.ready = 0;
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    EXPECT_EQ(drawFrame(), 1);
    EXPECT_EQ(gl->pixel(width / 2, height / 2), 0xFF00FFu);
    appState.ready = 1;
    drawFrame();
    EXPECT_NE(gl->pixel(width / 2, height / 2), 0xFF00FFu);
}

uint32_t totalPlays() {
    uint32_t sum = 0;
    for (const SoundSample& s : soundTable) sum += s.playCount;
    return sum;
}

// White plays e2-e4; the frames before the pawn arrives, the one that sees it on e4, and the
// next one. Only the arriving frame plays, copies the board and starts what follows.
TEST_F(FrameTest, GlideEndHappensInExactlyOneFrame) {
    struct Case {
        const char* name;
        float mouseX;  // as a fraction of the width
        int16_t blackPlayer;
        int16_t promotionPending, gameOver, checkPending, whiteWinsPending;
        int16_t pan;
        bool searchStarts, chooserRaised;
    };
    const Case cases[] = {
        {"mouse at the left edge, computer replies", 0.0f, 2, 0, 0, 0, 0, -100, true, false},
        {"mouse at the right edge, computer replies", 1.0f, 2, 0, 0, 0, 0, 100, true, false},
        {"mouse one pixel in, two humans", 1.0f / width, 1, 0, 0, 0, 0, -99, false, false},
        {"mouse in the middle, promotion waits", 0.5f, 2, 1, 0, 0, 0, 0, false, true},
        {"a quarter in, game over with check", 0.25f, 2, 0, 1, 1, 1, -50, false, false},
    };
    appState.soundEnabled = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopSearch();
        resetSceneRecords();
        soundTable.assign(soundIdCount, SoundSample{});
        soundCount = soundIdCount;
        gameState.playerType[1] = 1;
        gameState.playerType[2] = c.blackPlayer;
        gameState.computerLevel[2] = 0;
        viewState.selectedSquare = 52;
        viewState.pickedSquare = 36;
        ASSERT_EQ(makeMove(), MoveOutcome::Finished);
        viewState.selectedSquare = -1;
        viewState.promotionPending = c.promotionPending;
        gameState.gameOver = c.gameOver;
        viewState.checkSoundPending = c.checkPending;
        viewState.whiteWinsSoundPending = c.whiteWinsPending;
        viewState.mouseX = c.mouseX * static_cast<float>(width);
        const int moveSound = viewState.moveSound;

        // On the way.
        SceneState& scene = viewState.liveScene;
        ASSERT_EQ(scene.pieceMoving, 1);
        scene.pieceZ = (scene.pieceZ + scene.targetZ) / 2;
        frame();
        EXPECT_EQ(totalPlays(), 0u);
        EXPECT_EQ(viewState.displayBoard[36], ' ');
        EXPECT_EQ(viewState.displayBoard[52], ' ');
        EXPECT_FALSE(searchThreadActive());
        EXPECT_EQ(scene.pieceMoving, 1);
        EXPECT_EQ(viewState.clockRunning, 0);

        // Arrived: the tick clamps the piece onto its target.
        scene.pieceX = scene.targetX;
        scene.pieceY = scene.targetY;
        scene.pieceZ = scene.targetZ;
        frame();
        EXPECT_EQ(soundTable[static_cast<size_t>(moveSound)].playCount, 1u);
        EXPECT_EQ(soundTable[static_cast<size_t>(moveSound)].lastPan, c.pan);
        EXPECT_EQ(std::memcmp(viewState.displayBoard, gameState.board.data(), 64), 0);
        EXPECT_EQ(viewState.displayBoard[36], 'p');
        EXPECT_EQ(searchThreadActive(), c.searchStarts);
        EXPECT_EQ(viewState.promotionShown, c.chooserRaised ? 1 : 0);
        EXPECT_EQ(viewState.promotionPending, 0);
        EXPECT_EQ(scene.pieceMoving, 0);
        EXPECT_EQ(viewState.clockRunning, 1);
        uint32_t checkPlays = 0;
        for (int id = soundCheck; id < soundCheck + 3; ++id) checkPlays += soundTable[static_cast<size_t>(id)].playCount;
        EXPECT_EQ(checkPlays, c.checkPending ? 1u : 0u);
        EXPECT_EQ(soundTable[soundWhiteWins].playCount, c.whiteWinsPending ? 1u : 0u);
        EXPECT_EQ(viewState.checkSoundPending, 0);
        EXPECT_EQ(viewState.whiteWinsSoundPending, 0);
        const uint32_t playsAtArrival = totalPlays();
        EXPECT_EQ(playsAtArrival, 1u + (c.checkPending ? 1u : 0u) + (c.whiteWinsPending ? 1u : 0u));

        // The frame after does none of it again.
        stopSearch();
        frame();
        EXPECT_EQ(totalPlays(), playsAtArrival);
        EXPECT_FALSE(searchThreadActive());
    }
    appState.soundEnabled = 0;
    soundTable.clear();
    soundCount = 0;
}

}  // namespace

namespace {
int glideArrivals = 0;
}  // namespace

// The frame that first finds the gliding piece on its square calls the installed hook once and
// draws the rest of itself from what the hook left (here the hook also raises the chooser, which
// that very frame shows); frames on the way and after the glide call it not at all. Two moves
// in a row: each arrival is its own.
TEST_F(FrameTest, EachGlideArrivalCallsTheInstalledHookOnce) {
    glideArrivals = 0;
    setGlideArrivalHook([] {
        ++glideArrivals;
        viewState.promotionPending = 1;
        finishGlide();
    });
    gameState.playerType[1] = gameState.playerType[2] = 1;
    // The chooser's middle, low on its panel, as the camera in front of it sees it.
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glRotatef(33.0f, 1.0f, 0.0f, 0.0f);
    GLdouble model[16], projection[16], wx = 0, wy = 0, wz = 0;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    gluProject(-3.0, 2.0, 0.0, model, projection, viewport, &wx, &wy, &wz);
    const Pixel chooser{static_cast<int>(wx), static_cast<int>(wy)};

    const int moves[2][2] = {{52, 36}, {12, 28}};  // e2-e4, then e7-e5
    int arrivals = 0;
    for (const auto& move : moves) {
        SCOPED_TRACE(move[0]);
        viewState.promotionShown = 0;
        viewState.selectedSquare = static_cast<int16_t>(move[0]);
        viewState.pickedSquare = static_cast<int16_t>(move[1]);
        ASSERT_EQ(makeMove(), MoveOutcome::Finished);
        viewState.selectedSquare = -1;
        SceneState& scene = viewState.liveScene;
        ASSERT_EQ(scene.pieceMoving, 1);
        scene.pieceZ = (scene.pieceZ + scene.targetZ) / 2;
        const Image onTheWay = frame();
        EXPECT_EQ(glideArrivals, arrivals);

        scene.pieceX = scene.targetX;
        scene.pieceY = scene.targetY;
        scene.pieceZ = scene.targetZ;
        const Image arrival = frame();
        EXPECT_EQ(glideArrivals, ++arrivals);
        EXPECT_EQ(viewState.promotionShown, 1);

        const Image after = frame();
        EXPECT_EQ(glideArrivals, arrivals) << "the frame after the arrival";
        EXPECT_TRUE(samePatch(arrival, after, chooser)) << "the arrival frame shows the chooser the hook raised";
        EXPECT_GT(patchDifference(onTheWay, arrival, chooser), 20);
    }
    setGlideArrivalHook(finishGlide);
}
