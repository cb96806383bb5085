#include "render/board_pieces.h"

#include <GL/gl.h>

#include "chess/position.h"
#include "records/board_types.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "render/model_slots.h"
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

Ms3dModel* setModel(int pieceIndex) { return pieceModels[viewState.pieceSetIndex * 12 + pieceIndex]; }

// The reflection is lit from below the board, as a mirror image would be.
void mirrorLights() {
    const GLfloat light0Mirrored[4] = {250.0f, -175.0f, 150.0f, 1.0f};
    const GLfloat light1Mirrored[4] = {-250.0f, -100.0f, -125.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light0Mirrored);
    glLightfv(GL_LIGHT1, GL_POSITION, light1Mirrored);
}

// Draws piece pieceIndex at the current origin in the given pass, facing turn included.
void drawPieceHere(int pieceIndex, RenderPass pass) {
    const float facing = facingOf(pieceIndex);
    if (facing != 0.0f) glRotatef(facing, 0.0f, 1.0f, 0.0f);
    if (pass == RenderPass::Shadow) {
        // Tilted away from the lights about an axis that holds still while the board turns,
        // then flattened onto the board just below its surface.
        const float yaw = viewState.frameScene.yaw;
        glPushMatrix();
        glTranslatef(0.0f, -shadowDrop, 0.0f);
        glScalef(1.0f, 0.0f, 1.0f);
        glRotatef(-facing, 0.0f, 1.0f, 0.0f);
        glRotatef(-yaw, 0.0f, 1.0f, 0.0f);
        glRotatef(-45.0f, 1.0f, 0.0f, -1.0f);
        glRotatef(yaw, 0.0f, 1.0f, 0.0f);
        glRotatef(facing, 0.0f, 1.0f, 0.0f);
        pieceShadowModels[pieceIndex % 6]->draw();
        glPopMatrix();
    } else if (pass == RenderPass::Reflection) {
        glPushMatrix();
        glCullFace(GL_FRONT);  // the mirror turns the winding of every triangle
        glTranslatef(0.0f, -reflectionDrop, 0.0f);
        glScalef(1.0f, -1.0f, 1.0f);
        setModel(pieceIndex)->draw();
        glCullFace(GL_BACK);
        glPopMatrix();
    } else {
        drawForPick(setModel(pieceIndex), pass == RenderPass::Pick);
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
        const int pieceIndex = pieceLetterIndex(viewState.displayBoard[square]);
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

void drawHighlights() {
    enableTopLight();
    for (int square = 0; square < 64; ++square) {
        const int8_t target = viewState.moveTargets[square];
        if (target > 0) drawAtSquare(highlightModel, square);
        if (target == 2 || viewState.lastMoveMarks[square] == 2) {
            // While a piece is picked up its square is framed; otherwise the last move's squares.
            if (viewState.selectedSquare != noSquare) {
                if (target == 2) drawAtSquare(selectionModels[0], square);
            } else if (viewState.lastMoveMarks[square] == 2) {
                drawAtSquare(selectionModels[1], square);
            }
        }
    }
    disableTopLight();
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
    drawEverySquare(pick, flatPieceLift, [pick](int pieceIndex) { drawForPick(flatPieceModels[pieceIndex], pick); });
    disableTopLight();
    glPopMatrix();
}

void drawGlidingPiece3D(RenderPass pass) {
    const SceneState& scene = viewState.frameScene;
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
    const SceneState& scene = viewState.frameScene;
    if (scene.movingPiece == noPiece) return;
    glPushMatrix();
    applyCamera();
    enableTopLight();
    glTranslatef(scene.pieceX, flatPieceLift, scene.pieceZ);
    flatPieceModels[scene.movingPiece]->draw();
    disableTopLight();
    glPopMatrix();
}
