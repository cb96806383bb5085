#include "render/frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

#include "models/model.h"
#include "render/adaptive_scale.h"
#include "render/board_pieces.h"
#include "render/frame_cache.h"
#include "render/frame_record.h"
#include "render/model_slots.h"
#include "render/overlay.h"
#include "render/pick.h"

namespace {
constexpr float boardShadowDrop = 2.0f;
constexpr float boardCoverAlpha = 0.675f;  // the board over its reflections and shadows

GlideArrivalHook glideArrivalHook = nullptr;

// The frame that first sees the gliding piece on its target square hands the move's end to
// the hook; what the hook changed (the chooser, the position) shows from here on.
void noticeGlideArrival() {
    const SceneState& scene = frameRecord.scene.scene;
    if (scene.pieceX != scene.targetX || scene.pieceY != scene.targetY || scene.pieceZ != scene.targetZ) return;
    if (!glideArrivalHook) return;
    glideArrivalHook();
    fillFrameRecord();
}

// Makes the board's pixels the only ones drawn to from here on: the pass that writes the
// stencil writes 1 wherever the board covers.
void startMarkingBoard() {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void confineToBoard() {
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// The board twice through blending, without writing depth: first it darkens what lies
// beneath by its own colour, then it adds its lit colour. With markStencil the second pass
// also marks the board in the stencil buffer (it covers what the whole board covers only when
// no material of the board is left out for its alpha map).
void drawBlendedBoard(Ms3dModel* board, bool markStencil) {
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, white);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, black);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_BLEND);
    board->drawWithCurrentMaterial();
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glBlendFunc(GL_ONE, GL_ONE);
    if (markStencil) startMarkingBoard();
    board->drawWithCurrentMaterial();
    if (markStencil) confineToBoard();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Writes 1 into the stencil buffer wherever the board covers, and nothing else; afterwards
// only those pixels can be drawn.
void markBoardInStencil(Ms3dModel* board) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    startMarkingBoard();
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    applyCamera();
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    board->draw();
    glEnable(GL_LIGHTING);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    confineToBoard();
}

// A software renderer keeps every triangle of a frame in memory until it fills the frame's
// pixels at the swap. Waiting for the pixels after a pass of all the pieces lets it free that
// pass's triangles before the next pass adds its own, so a moving frame holds one such pass at a
// time instead of three. There the wait costs no frame rate (the renderer fills nothing before
// the frame ends anyway); a graphics card would only stall, so it is not asked to wait.
bool binsWholeFrames() {
    static const bool software = [] {
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    }();
    return software;
}

void finishPiecesPass() {
    if (binsWholeFrames()) glFinish();
}

// Reflections and shadows of the standing and the gliding pieces, confined to the board.
void drawBoardEffects(Ms3dModel* board, bool reflections, bool boardMarked, bool withGlider) {
    const SceneInputs& v = frameRecord.scene;
    if (!boardMarked) markBoardInStencil(board);
    // A moving frame at a reduced scale draws them from the pieces' lighter lists: through the
    // board's cover or flattened onto it their detail does not show, and their triangles cost
    // as much as the pieces' own.
    drawReducedGeometry(adaptiveScale.drawingScaled);
    const bool flat = v.flatView != 0;
    if (reflections && !flat) {
        drawPieces3D(RenderPass::Reflection);
        finishPiecesPass();
    }
    if (v.shadowsOn == 1) {
        if (flat) {
            drawPieces2D(RenderPass::Shadow);
        } else {
            drawPieces3D(RenderPass::Shadow);
            finishPiecesPass();
        }
    }
    if (v.scene.pieceMoving == 1 && !flat && withGlider) {
        if (reflections) drawGlidingPiece3D(RenderPass::Reflection);
        if (v.shadowsOn == 1) drawGlidingPiece3D(RenderPass::Shadow);
    }
    drawReducedGeometry(false);
    glDisable(GL_STENCIL_TEST);
}

// The background lies in eye space, before any camera transform.
void drawBackground() {
    enableTopLight();
    screenGradientModel->draw();
    disableTopLight();
}

// withGlider false leaves out the gliding piece, its reflection and its shadow, and does not
// finish the glide: the picture kept under a glide.
void drawScene(bool withGlider = true) {
    const SceneInputs& v = frameRecord.scene;
    Ms3dModel* board = boardModels[v.boardIndex];
    const bool reflections = v.reflectionsOn == 1 && boardReflective[v.boardIndex] == 1;
    const bool effects = reflections || v.shadowsOn == 1;
    const bool markedByBlend = effects && !board->hasMaskedMaterial();

    glPushMatrix();
    applyCamera();
    glPushMatrix();
    glTranslatef(0.0f, -boardShadowDrop, 0.0f);
    boardShadowModel->draw();
    glPopMatrix();
    if (effects) drawBlendedBoard(board, markedByBlend);
    glPopMatrix();

    if (effects) {
        drawBoardEffects(board, reflections, markedByBlend, withGlider);
        // The board again, translucent, over its reflections and shadows.
        glPushMatrix();
        applyCamera();
        glEnable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glColor4f(1.0f, 1.0f, 1.0f, boardCoverAlpha);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glPushMatrix();
        board->draw();
        glPopMatrix();
        glEnable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glClear(GL_STENCIL_BUFFER_BIT);
    } else {
        glPushMatrix();
        applyCamera();
        board->draw();
    }
    glPopMatrix();

    if (v.flatView == 1)
        drawPieces2D(RenderPass::Normal);
    else
        drawPieces3D(RenderPass::Normal);

    if (v.scene.pieceMoving == 1 && withGlider) {
        if (v.flatView == 1)
            drawGlidingPiece2D();
        else
            drawGlidingPiece3D(RenderPass::Normal);
        noticeGlideArrival();
    }

    // Only the look-at transform: the chooser floats in front of the camera.
    if (v.promotionShown == 1) drawPromotionChooser(RenderPass::Normal);
}

void lookAtScreen() {
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
}

// The viewport (or the scissor box) cleared, the background, and the scene unless the opening card hides it.
void drawBackgroundAndScene(bool withGlider = true) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawBackground();
    if (frameRecord.scene.titleShown == 0) drawScene(withGlider);
}

// While only a piece glides, the frame without it (background, scene and panels) is kept
// once, and each frame puts it back and draws afresh just the window box that the piece, its
// reflection and its shadow cover: inside the box everything is drawn as a whole frame draws
// it, outside it nothing differs from the kept picture. The frame in which the piece arrives
// finishes the move and is drawn whole. False when the frame is to be drawn whole.
bool drawGlideInBox(const SceneInputs& sceneInputs, const OverlayInputs& overlayInputs) {
    const SceneState& scene = frameRecord.scene.scene;
    if (!frameCache.glideBoxes || scene.pieceMoving != 1 || frameRecord.scene.titleShown != 0) return false;
    if (scene.pieceX == scene.targetX && scene.pieceY == scene.targetY && scene.pieceZ == scene.targetZ) return false;
    int32_t box[4];
    if (!glidingPieceWindowBox(box)) return false;
    if (!putBackGlideBase(sceneInputs, overlayInputs)) {
        drawBackgroundAndScene(false);
        drawOverlayPanels();
        keepGlideBase(sceneInputs, overlayInputs);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    // Most of the cost of a piece is its triangles, not its pixels: those outside the box go.
    drawPiecesOnlyIn(box);
    drawBackgroundAndScene();
    drawPiecesOnlyIn(nullptr);
    drawOverlayPanels();
    glDisable(GL_SCISSOR_TEST);
    ++frameCache.glideBoxesDrawn;
    return true;
}

// A moving scene (the camera, the spin or a glide drawn whole) at the scale the frame times
// call for, scaled up over the viewport; false when it is to be drawn at full resolution.
// moving keeps counting for a moment after the last change (adaptiveScale.holdMs).
bool drawMovingSceneScaled(const FrameRecord& drawnFrom) {
    const bool moved = !(drawnFrom.scene.scene == frameCache.lastSceneInputs.scene);
    const bool moving = sceneCountsAsMoving(moved, drawnFrom.tickMs);
    adaptiveScale.lastFrameMoved = moving && drawnFrom.adaptiveMotion == 1;
    adaptiveScale.deepestStep = deepestStepFor(drawnFrom.scene.viewport[3]);
    const float scale = motionScale();
    if (!adaptiveScale.lastFrameMoved || scale >= 1.0f) return false;
    if (!drawScaledScene(drawnFrom.scene.viewport, scale, [] { drawBackgroundAndScene(); })) return false;
    // A glide's arrival takes the record again in mid-scene, under the reduced viewport.
    std::memcpy(frameRecord.scene.viewport, drawnFrom.scene.viewport, sizeof frameRecord.scene.viewport);
    adaptiveScale.lastFrameScale = scale;
    return true;
}
}  // namespace

void drawRecordedScene() {
    lookAtScreen();
    drawBackgroundAndScene();
}

void setGlideArrivalHook(GlideArrivalHook hook) { glideArrivalHook = hook; }

void skipRepeatedFrames(bool skip) { frameCache.repeatsSkipped = skip; }

void dropFramePictures() {
    dropFrameCache();
    dropScaledPicture();
}

int32_t drawRecordedFrame() {
    // What the cache keeps and compares: the record as the frame began (a glide's arrival
    // changes the record in mid-frame, and such a frame is never kept).
    const FrameRecord drawnFrom = frameRecord;
    if (drawnFrom.ready != 1) return 1;

    lookAtScreen();

    // Whatever has not changed since it was last drawn is put back as it was; a frame that
    // would repeat the one on screen is not drawn at all (and not swapped in).
    const SceneInputs& sceneInputs = drawnFrom.scene;
    const OverlayInputs& overlayInputs = drawnFrom.overlay;
    if (drawnFrom.pictureLost) forgetShownFrame();
    frameCache.frameRepeated = frameRepeatsShown(drawnFrom);
    if (frameCache.frameRepeated) return 0;
    adaptiveScale.lastFrameMoved = false;
    adaptiveScale.lastFrameScale = 1;
    // A picture put back covers the whole viewport, and what is drawn over it (the pointer and
    // the fade) tests no depth: such a frame needs no clear. The panels' text does turn the
    // depth test on, so they are drawn over cleared depth as in a fresh frame.
    if (!drawGlideInBox(sceneInputs, overlayInputs) && !putBackSceneAndPanels(sceneInputs, overlayInputs)) {
        if (putBackScene(sceneInputs)) {
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else if (drawMovingSceneScaled(drawnFrom)) {
            keepNoScene();
        } else {
            drawBackgroundAndScene();
            keepSceneIfStill(sceneInputs);
            // The full picture is back: the scaled one no longer pays for its memory.
            if (!adaptiveScale.lastFrameMoved) dropScaledPicture();
        }
        noteSceneUnderPanels(sceneInputs, overlayInputs);
        drawOverlayPanels();  // always, also under the opening card
        keepPanelsIfStill(sceneInputs, overlayInputs);
    }
    drawOverlayPointer();
    rememberFrameInputs(drawnFrom);
    if (drawnFrom.fadeAlpha != 0.0f) drawFade();
    glFlush();
    return 1;
}

int32_t drawFrame() {
    takeFrameRecord();
    if (frameRecord.ready != 1) return 1;
    return drawRecordedFrame();
}
