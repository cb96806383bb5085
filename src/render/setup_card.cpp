#include <GL/gl.h>

#include "records/board_types.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "render/overlay_parts.h"

namespace {

// Player pictures and descriptions: 0 the human, 1..5 the computer's levels.
int playerPictureIndex(int side) {
    if (frameRecord.overlay.playerType[side - 1] == playerHuman) return 0;
    const int level = frameRecord.overlay.computerLevel[side - 1];
    return 1 + (level < 0 ? 0 : level > 4 ? 4 : level);
}

// One card element at (x, y) in screen pixels, scaled like the card.
void drawCardModel(Ms3dModel* model, float x, float y, float scale) {
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(scale, scale, 0);
    drawSlot(model);
    glPopMatrix();
}

void drawPlayerButton(int side, float x, float y, float k) {
    // Slot 0 is the highlighted frame.
    Ms3dModel* frame = playerButtonHighlightModels[frameRecord.overlay.sideButtonHover[side - 1] == 1 ? 0 : 1];
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(k, k, 0);
    drawSlot(frame);
    drawSlot(playerModels[playerPictureIndex(side)]);
    glPopMatrix();
}

}  // namespace

void drawSetupCard() {
    const OverlayInputs& v = frameRecord.overlay;
    const float k = v.setupPanelSize / v.setupModelSize;
    const float s = v.uiScale;
    const float x = v.setupPanelX, y = v.setupPanelY;
    const float side2X = x + side2ButtonRight * s;
    const float buttonY = y - playerButtonDown * s, descriptionY = buttonY - playerDescriptionDown * s;

    drawCardModel(gameSelectShadowModel, v.setupShadowX, v.setupShadowY, v.setupShadowSize / v.setupModelSize);
    drawCardModel(gameSelectModel, x, y, k);
    // Scaled like the rest of the card, as its click box is (startButtonBox).
    const float startX = startButtonLeft(v.continueOffered != 0);
    drawCardModel(startGameModels[v.startButtonHover == 1 ? 1 : 0], x + startX * s, y + startButtonY * s, k);
    drawPlayerButton(1, x, buttonY, k);
    drawCardModel(playerDescriptionModels[playerPictureIndex(1)], x, descriptionY, k);
    drawPlayerButton(2, side2X, buttonY, k);
    drawCardModel(playerDescriptionModels[playerPictureIndex(2)], side2X, descriptionY, k);
    drawSetupCardChoices();
}
