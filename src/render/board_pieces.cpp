#include "render/board_pieces.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "chess/position.h"
#include "records/board_types.h"
#include "render/frame_record.h"
#include "render/frame.h"
#include "render/model_slots.h"
#include "render/clip_space.h"
#include "render/pick.h"

namespace {
constexpr float flatPieceLift = 0.5f;  // flat pieces lie just above the board's surface
constexpr float shadowDrop = 0.075f;   // shadows lie just below it, under the translucent board
constexpr float reflectionDrop = 0.1f;

// Knights and bishops are turned so that their carved sides face the viewer.
float facingOf(int pieceIndex) {
    switch (pieceIndex) {
        case 2:
        case 3:
            return -45.0f;
        case 8:
        case 9:
            return 135.0f;
        default:
            return 0.0f;
    }
}

// While set, the passes place their models without drawing them: each model's box, as the
// pass places it, widens this box of window coordinates. ok falls when a box cannot be
// bounded on screen (a corner at or behind the eye, or a model whose box is unknown).
struct WindowBox {
    bool ok = true;
    float low[2] = {INFINITY, INFINITY};
    float high[2] = {-INFINITY, -INFINITY};
};
WindowBox* measuring = nullptr;

void widenByModel(WindowBox& box, const Model& model) {
    if (!model.boundsKnown) {
        box.ok = false;
        return;
    }
    float toClip[16];
    currentModelToClip(toClip);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int corner = 0; corner < 8; ++corner) {
        float clip[4];
        boxCornerToClip(toClip, model.boundsMin, model.boundsMax, corner, clip);
        if (!(clip[3] > 1e-3f)) {
            box.ok = false;
            return;
        }
        const float x = static_cast<float>(viewport[0]) + (clip[0] / clip[3] + 1.0f) * 0.5f * static_cast<float>(viewport[2]);
        const float y = static_cast<float>(viewport[1]) + (clip[1] / clip[3] + 1.0f) * 0.5f * static_cast<float>(viewport[3]);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            box.ok = false;
            return;
        }
        box.low[0] = std::min(box.low[0], x);
        box.low[1] = std::min(box.low[1], y);
        box.high[0] = std::max(box.high[0], x);
        box.high[1] = std::max(box.high[1], y);
    }
}

// While set (x, y, width, height of the window), a model whose box lies wholly outside it is
// not drawn: drawn under a scissor of that box, it would change no pixel.
const int32_t* drawnOnlyIn = nullptr;

bool boxOutside(Ms3dModel& model, const int32_t* region) {
    WindowBox box;
    widenByModel(box, model);
    if (!box.ok) return false;
    return box.high[0] < static_cast<float>(region[0]) - 1.0f || box.high[1] < static_cast<float>(region[1]) - 1.0f ||
           box.low[0] > static_cast<float>(region[0] + region[2]) + 1.0f ||
           box.low[1] > static_cast<float>(region[1] + region[3]) + 1.0f;
}

void drawOrMeasure(Ms3dModel* model, bool pick) {
    if (measuring)
        widenByModel(*measuring, *model);
    else if (!drawnOnlyIn || !boxOutside(*model, drawnOnlyIn))
        drawForPick(model, pick);
}

// A flat piece's picture is turned back against the board's half-turn, so it stands upright
// for the viewer from either side.
void uprightForViewer() {
    const float turn = frameRecord.scene.scene.sideTurn;
    if (turn != 0.0f) glRotatef(-turn, 0.0f, 1.0f, 0.0f);
}

Ms3dModel* setModel(int pieceIndex) { return pieceModels[frameRecord.scene.pieceSetIndex * 12 + pieceIndex]; }

// The reflection is lit from below the board, as a mirror image would be; turned to Black's
// side, it is lit as White's is from the other side.
void mirrorLights() {
    const GLfloat light0Mirrored[4] = {250.0f, -175.0f, 150.0f, 1.0f};
    const GLfloat light1Mirrored[4] = {-250.0f, -100.0f, -125.0f, 1.0f};
    glPushMatrix();
    const float turn = frameRecord.scene.scene.sideTurn;
    if (turn != 0.0f) glRotatef(-turn, 0.0f, 1.0f, 0.0f);
    glLightfv(GL_LIGHT0, GL_POSITION, light0Mirrored);
    glLightfv(GL_LIGHT1, GL_POSITION, light1Mirrored);
    glPopMatrix();
}

// Draws piece pieceIndex at the current origin in the given pass, facing turn included.
void drawPieceHere(int pieceIndex, RenderPass pass) {
    const float facing = facingOf(pieceIndex);
    if (facing != 0.0f) glRotatef(facing, 0.0f, 1.0f, 0.0f);
    if (pass == RenderPass::Shadow) {
        // Tilted away from the lights about an axis that holds still while the board turns,
        // then flattened onto the board just below its surface.
        const float yaw = boardYaw(frameRecord.scene.scene);
        glPushMatrix();
        glTranslatef(0.0f, -shadowDrop, 0.0f);
        glScalef(1.0f, 0.0f, 1.0f);
        glRotatef(-facing, 0.0f, 1.0f, 0.0f);
        glRotatef(-yaw, 0.0f, 1.0f, 0.0f);
        glRotatef(-45.0f, 1.0f, 0.0f, -1.0f);
        glRotatef(yaw, 0.0f, 1.0f, 0.0f);
        glRotatef(facing, 0.0f, 1.0f, 0.0f);
        drawOrMeasure(pieceShadowModels[pieceIndex % 6], false);
        glPopMatrix();
    } else if (pass == RenderPass::Reflection) {
        glPushMatrix();
        glCullFace(GL_FRONT);  // the mirror turns the winding of every triangle
        glTranslatef(0.0f, -reflectionDrop, 0.0f);
        glScalef(1.0f, -1.0f, 1.0f);
        drawOrMeasure(setModel(pieceIndex), false);
        glCullFace(GL_BACK);
        glPopMatrix();
    } else {
        drawOrMeasure(setModel(pieceIndex), pass == RenderPass::Pick);
    }
}

// The pick pass draws every square's area under its name, so empty squares can be picked.
void drawPickSquare(int square) {
    glPushMatrix();
    glPushName(static_cast<GLuint>(square));
    glTranslatef(squareCentreX(square), 0.0f, squareCentreZ(square));
    drawPickable(squareModel);
    glPopName();
    glPopMatrix();
}

// The squares row by row: in the pick pass each square's area under its name, then the piece
// on it (lifted by lift) under the same name, so a square comes before its piece and pointing
// at either picks the square.
template <typename DrawPiece>
void drawEverySquare(bool pick, float lift, DrawPiece drawPiece) {
    for (int square = 0; square < 64; ++square) {
        if (pick) drawPickSquare(square);
        const int pieceIndex = pieceLetterIndex(frameRecord.scene.board[square]);
        if (pieceIndex == noPiece) continue;
        glPushMatrix();
        if (pick) glPushName(static_cast<GLuint>(square));
        glTranslatef(squareCentreX(square), lift, squareCentreZ(square));
        drawPiece(pieceIndex);
        if (pick) glPopName();
        glPopMatrix();
    }
}

void drawAtSquare(Ms3dModel* model, int square) {
    glPushMatrix();
    glTranslatef(squareCentreX(square), 0.0f, squareCentreZ(square));
    model->draw();
    glPopMatrix();
}
}  // namespace

namespace {
// The hint's two squares filled in a colour of their own (the last move's are framed), the piece to
// move framed as when picked up. Nothing while a piece is picked up: the player has chosen.
void drawHintSquares() {
    const SceneInputs& shown = frameRecord.scene;
    if (shown.hintFrom == noSquare || shown.hintTo == noSquare || shown.selectedSquare != noSquare) return;
    enableTopLight();
    drawAtSquare(selectionModels[0], shown.hintFrom);
    disableTopLight();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Green: the last move's frames are blue and the picked-up piece's gold.
    glColor4f(0.2f, 0.85f, 0.3f, 0.5f);
    // Between the move targets' highlight and the frames.
    constexpr float half = squareSize * 0.5f, lift = 0.14f;
    glBegin(GL_QUADS);
    for (const int16_t square : {shown.hintFrom, shown.hintTo}) {
        const float x = squareCentreX(square), z = squareCentreZ(square);
        glVertex3f(x - half, lift, z - half);
        glVertex3f(x - half, lift, z + half);
        glVertex3f(x + half, lift, z + half);
        glVertex3f(x + half, lift, z - half);
    }
    glEnd();
    glPopAttrib();
}
}  // namespace

void drawHighlights() {
    enableTopLight();
    for (int square = 0; square < 64; ++square) {
        const SceneInputs& shown = frameRecord.scene;
        const int8_t target = shown.moveTargets[square];
        if (target > 0) drawAtSquare(highlightModel, square);
        if (target == 2 || shown.lastMoveMarks[square] == 2) {
            // While a piece is picked up its square is framed; otherwise the last move's squares.
            if (shown.selectedSquare != noSquare) {
                if (target == 2) drawAtSquare(selectionModels[0], square);
            } else if (shown.lastMoveMarks[square] == 2) {
                drawAtSquare(selectionModels[1], square);
            }
        }
    }
    disableTopLight();
    drawHintSquares();
}

void drawPieces3D(RenderPass pass) {
    glPushMatrix();
    applyCamera();
    if (pass == RenderPass::Reflection) mirrorLights();
    if (pass == RenderPass::Normal) drawHighlights();
    drawEverySquare(pass == RenderPass::Pick, 0.0f, [pass](int pieceIndex) { drawPieceHere(pieceIndex, pass); });
    glPopMatrix();
}

void drawPieces2D(RenderPass pass) {
    if (pass == RenderPass::Reflection || pass == RenderPass::Shadow) return;
    glPushMatrix();
    applyCamera();
    if (pass == RenderPass::Normal) drawHighlights();
    enableTopLight();
    const bool pick = pass == RenderPass::Pick;
    drawEverySquare(pick, flatPieceLift, [pick](int pieceIndex) {
        uprightForViewer();
        drawForPick(flatPieceModels[pieceIndex], pick);
    });
    disableTopLight();
    glPopMatrix();
}

void drawGlidingPiece3D(RenderPass pass) {
    const SceneState& scene = frameRecord.scene.scene;
    if (scene.movingPiece == noPiece) return;
    glPushMatrix();
    applyCamera();
    if (pass == RenderPass::Reflection) mirrorLights();
    glTranslatef(scene.pieceX, scene.pieceY, scene.pieceZ);
    // The gliding piece carries no pick name: it is not on a square yet.
    drawPieceHere(scene.movingPiece, pass == RenderPass::Pick ? RenderPass::Normal : pass);
    glPopMatrix();
}

void drawGlidingPiece2D() {
    const SceneState& scene = frameRecord.scene.scene;
    if (scene.movingPiece == noPiece) return;
    glPushMatrix();
    applyCamera();
    enableTopLight();
    glTranslatef(scene.pieceX, flatPieceLift, scene.pieceZ);
    uprightForViewer();
    drawOrMeasure(flatPieceModels[scene.movingPiece], false);
    disableTopLight();
    glPopMatrix();
}

void drawPiecesOnlyIn(const int32_t* region) { drawnOnlyIn = region; }

bool glidingPieceWindowBox(int32_t box[4]) {
    const SceneState& scene = frameRecord.scene.scene;
    if (scene.movingPiece == noPiece) return false;
    WindowBox measured;
    measuring = &measured;
    // The passes set lights as they go; the frame's own passes find them as they were.
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    if (frameRecord.scene.flatView == 1) {
        drawGlidingPiece2D();
    } else {
        drawGlidingPiece3D(RenderPass::Reflection);
        drawGlidingPiece3D(RenderPass::Shadow);
        drawGlidingPiece3D(RenderPass::Normal);
    }
    glPopAttrib();
    measuring = nullptr;
    if (!measured.ok || measured.low[0] > measured.high[0]) return false;
    // Whole pixels around the box, with a pixel to spare for rounding.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float left = std::max(std::floor(measured.low[0]) - 1.0f, static_cast<float>(viewport[0]));
    const float bottom = std::max(std::floor(measured.low[1]) - 1.0f, static_cast<float>(viewport[1]));
    const float right = std::min(std::ceil(measured.high[0]) + 1.0f, static_cast<float>(viewport[0] + viewport[2]));
    const float top = std::min(std::ceil(measured.high[1]) + 1.0f, static_cast<float>(viewport[1] + viewport[3]));
    box[0] = static_cast<int32_t>(left);
    box[1] = static_cast<int32_t>(bottom);
    box[2] = std::max(static_cast<int32_t>(right - left), 0);
    box[3] = std::max(static_cast<int32_t>(top - bottom), 0);
    return true;
}
