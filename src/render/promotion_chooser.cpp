#include <GL/gl.h>

#include "render/frame_record.h"
#include "render/board_pieces.h"
#include "render/model_slots.h"
#include "render/pick.h"

namespace {
constexpr float chooserTilt = 33.0f;  // leans the panel back towards the viewer
constexpr float choiceX[5] = {0.0f, -9.0f, -3.0f, 3.0f, 9.0f};
constexpr float choiceScale = 0.75f;

// Choice k is the piece kind k: 1 rook, 2 knight, 3 bishop, 4 queen. Knight and bishop are
// turned to show their profile, differently for each side.
float choiceTurn(int choice, int16_t side) {
    if (choice == 2) return side == sideWhite ? 45.0f : -135.0f;
    if (choice == 3) return side == sideWhite ? 90.0f : -90.0f;
    return 0.0f;
}
}  // namespace

void drawPromotionChooser(RenderPass pass) {
    const bool pick = pass == RenderPass::Pick;
    const int16_t side = frameRecord.scene.sideToMove;
    const int sideOffset = side == sideBlack ? 6 : 0;
    glPushMatrix();
    glRotatef(chooserTilt, 1.0f, 0.0f, 0.0f);
    if (pass == RenderPass::Normal) promotionModel->draw();
    for (int choice = 1; choice <= 4; ++choice) {
        glPushMatrix();
        glTranslatef(choiceX[choice], 0.0f, 0.0f);
        glScalef(choiceScale, choiceScale, choiceScale);
        const float turn = choiceTurn(choice, side);
        if (turn != 0.0f) glRotatef(turn, 0.0f, 1.0f, 0.0f);
        if (pick) glPushName(static_cast<GLuint>(choice));
        drawForPick(pieceModels[frameRecord.scene.pieceSetIndex * 12 + sideOffset + choice], pick);
        if (pick) glPopName();
        glPopMatrix();
    }
    glPopMatrix();
}
