#include "render/pick.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>

#include "render/pick_memo.h"
#include "render/frame_record.h"
#include "render/board_pieces.h"
#include "render/clip_space.h"
#include "models/model.h"

namespace {
// True when every corner of the model's box lies beyond one and the same side of the clip
// volume of the current matrices (with a small margin for rounding). Each triangle of the
// model then lies beyond that side too and is clipped away: it could add no hit.
bool boxBeyondClipVolume(const Model& model) {
    if (!model.boundsKnown) return false;
    float toClip[16];
    currentModelToClip(toClip);
    unsigned beyondAll = 0x3f;  // bit per side: +x, -x, +y, -y, +z, -z
    for (int corner = 0; corner < 8 && beyondAll != 0; ++corner) {
        float clip[4];
        boxCornerToClip(toClip, model.boundsMin, model.boundsMax, corner, clip);
        const float w = clip[3];
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float margin = 1e-4f * (std::fabs(clip[axis]) + std::fabs(w)) + 1e-6f;
            // Written so that a corner that is not a number is beyond no side.
            if (clip[axis] - w > margin) beyond |= 1u << (axis * 2);
            if (-clip[axis] - w > margin) beyond |= 1u << (axis * 2 + 1);
        }
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

// 64 squares and 32 pieces on one ray need 96 four-word records; this leaves room.
constexpr GLsizei selectionBufferWords = 512;

void drawPickables() {
    const FrameRecord& f = frameRecord;
    if (f.scene.promotionShown == 1) {
        drawPromotionChooser(RenderPass::Pick);
    } else if (f.pick.gameOver == 0) {
        if (f.scene.flatView == 1)
            drawPieces2D(RenderPass::Pick);
        else
            drawPieces3D(RenderPass::Pick);
    }
}

// The nearest record by minimum depth; on equal depths the earlier one (a square drawn before
// the piece on it, rows in order) keeps its place.
int16_t nearestName(const GLuint* buffer, GLint hits) {
    int16_t name = -1;
    GLuint nearest = 0;
    bool found = false;
    GLint at = 0;
    for (GLint hit = 0; hit < hits && at + 3 <= selectionBufferWords; ++hit) {
        const GLuint names = buffer[at];
        const GLuint minDepth = buffer[at + 1];
        if (names > 0 && at + 3 + static_cast<GLint>(names) <= selectionBufferWords &&
            (!found || minDepth < nearest)) {
            found = true;
            nearest = minDepth;
            name = static_cast<int16_t>(buffer[at + 3 + names - 1]);
        }
        at += 3 + static_cast<GLint>(names);
    }
    return name;
}


// The part of the frame's record the pick pass reads.
PickInputs currentPickInputs() {
    const FrameRecord& f = frameRecord;
    PickInputs in;
    in.mouseX = f.pointer.mouseX;
    in.mouseY = f.pointer.mouseY;
    std::memcpy(in.viewport, f.scene.viewport, sizeof in.viewport);
    in.scene = f.scene.scene;
    std::memcpy(in.board, f.scene.board, sizeof in.board);
    in.pieceSetIndex = f.scene.pieceSetIndex;
    in.flatView = f.scene.flatView;
    in.promotionShown = f.scene.promotionShown;
    in.promotionSquare = f.pick.promotionSquare;
    in.sideToMove = f.scene.sideToMove;
    in.gameOver = f.pick.gameOver;
    in.selectedSquare = f.scene.selectedSquare;
    return in;
}
}  // namespace

PickMemo pickMemo;

void drawPickable(Ms3dModel* model) {
    if (pickMemo.skipsModelsOutside && boxBeyondClipVolume(*model)) {
        ++pickMemo.modelsSkipped;
        return;
    }
    model->draw();
}

void drawForPick(Ms3dModel* model, bool pick) {
    if (pick)
        drawPickable(model);
    else
        model->draw();
}

// The selection pass runs every geometry of the scene through the software path; a pointer at
// rest over a still board would repeat it every frame for the same answer.
int16_t pickAtMouseReusing() {
    const PickInputs inputs = currentPickInputs();
    if (pickMemo.valid && pickMemo.inputs == inputs) return pickMemo.result;
    pickMemo.inputs = inputs;
    pickMemo.result = pickAtMouse();
    pickMemo.valid = true;
    ++pickMemo.freshPicks;
    return pickMemo.result;
}

// Selection mode writes no fragments, so drawing and even clearing here leave the picture that
// is about to be swapped untouched.
int16_t pickAtMouse() {
    GLint viewport[4];
    std::memcpy(viewport, frameRecord.scene.viewport, sizeof viewport);
    GLuint buffer[selectionBufferWords] = {};
    glSelectBuffer(selectionBufferWords, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(frameRecord.pointer.mouseX, frameRecord.pointer.mouseY, 1.0, 1.0, viewport);
    const double aspect = viewport[3] > 0 ? static_cast<double>(viewport[2]) / viewport[3] : 1.0;
    gluPerspective(45.0, aspect, 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    drawPickables();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glFlush();
    const GLint hits = glRenderMode(GL_RENDER);
    if (hits <= 0) return -1;
    return nearestName(buffer, hits);
}
