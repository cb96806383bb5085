#include <GL/gl.h>

#include "records/board_types.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "render/overlay_parts.h"
#include "render/text.h"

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

bool engineSide(int side) { return frameRecord.overlay.engineName[side - 1][0] != '\0'; }

// Text centred on centreX, its glyph quads' lower edge at baseY and size pixels high, cut to
// width; colourFont as printText takes it.
void printCentred(const char* text, float centreX, float baseY, float size, float width, int32_t colourFont) {
    const OverlayInputs& v = frameRecord.overlay;
    const float scale = size / 32.0f;
    const std::string fitted = fittedText(text, width, scale);
    const double shown = textWidth(fitted.c_str(), scale);
    printTextAt({static_cast<double>(v.screenWidth), static_cast<double>(v.screenHeight), centreX - shown / 2, baseY,
                 scale, scale},
                0, 0, fitted.c_str(), colourFont);
}

void drawPlayerButton(int side, float x, float y, float k) {
    // Slot 0 is the highlighted frame.
    Ms3dModel* frame = playerButtonHighlightModels[frameRecord.overlay.sideButtonHover[side - 1] == 1 ? 0 : 1];
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(k, k, 0);
    drawSlot(frame);
    if (!engineSide(side)) drawSlot(playerModels[playerPictureIndex(side)]);
    glPopMatrix();
    // An engine has no picture of its own: the button says what it is.
    if (engineSide(side)) printCentred("UCI", x + 79 * k, y - 100 * k, 48 * k, 70 * k, 0);
}

// The description under the button: the engine's name as set up, and what it is.
void drawPlayerDescription(int side, float x, float y, float k) {
    if (!engineSide(side)) {
        drawCardModel(playerDescriptionModels[playerPictureIndex(side)], x, y, k);
        return;
    }
    printCentred(frameRecord.overlay.engineName[side - 1].data(), x + 79 * k, y - 60 * k, 27 * k, 124 * k, 0);
    printCentred("UCI engine", x + 79 * k, y - 80 * k, 22 * k, 124 * k, 0);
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
    drawPlayerDescription(1, x, descriptionY, k);
    drawPlayerButton(2, side2X, buttonY, k);
    drawPlayerDescription(2, side2X, descriptionY, k);
    drawSetupCardChoices();
}
