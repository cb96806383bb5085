#include <GL/gl.h>

#include "chess/position.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "render/overlay.h"
#include "render/overlay_parts.h"

namespace {

// How far each present window moves the ones below it, in bar units.
constexpr float windowStep[clockPanelCount] = {infoWindowHeights[0], infoWindowHeights[1], infoWindowHeights[2], 0};

// The present windows stacked downward, ending with the bottom piece.
void drawWindowStack(Ms3dModel* const (&models)[clockPanelCount]) {
    const OverlayInputs& v = frameRecord.overlay;
    const int16_t shown[clockPanelCount] = {v.clockOn, v.capturesOn, v.movesOn, 1};
    for (int w = 0; w < clockPanelCount; ++w) {
        if (shown[w] != 1) continue;
        drawSlot(models[w]);
        glTranslatef(0, -windowStep[w], 0);
    }
}

// Icon of a captured piece letter: kings are never captured, so the ten icons skip them.
int capturedIcon(char letter) {
    const int index = pieceLetterIndex(letter);
    if (index == noPiece || index == 5 || index == 11) return -1;
    return index <= 5 ? index : index - 1;
}

// Side 1's list holds the black pieces it took (left block), side 2's the white ones (right);
// each block stands centred in its side's field of the window, rows included.
void drawCapturedPieces() {
    const float blockX[3] = {0, 16, 173};
    for (int side = 1; side <= 2; ++side) {
        for (int entry = 0; entry < 15; ++entry) {
            const int icon = capturedIcon(frameRecord.overlay.capturedBy[side - 1][entry]);
            if (icon < 0) continue;
            const int row = entry / 5, column = entry % 5;
            glPushMatrix();
            glTranslatef(26.0f * static_cast<float>(column) + blockX[side], -53.0f - 41.0f * static_cast<float>(row), 0);
            if (frameRecord.overlay.clockOn == 1) glTranslatef(0, -55, 0);
            drawSlot(capturedPieceModels[icon]);
            glPopMatrix();
        }
    }
}

void printClocks() {
    const float shift = frameRecord.overlay.rightShift;
    printBarText(771.2f + shift, -75.2f, frameRecord.overlay.clockTexts[0], 0, 1.28f, 1.28f, true);
    printBarText(878.4f + shift, -75.2f, frameRecord.overlay.clockTexts[1], 0, 1.28f, 1.28f, true);
}

// The moves window's first line sits under whichever windows are above it. The glyphs are
// drawn at 0.72 bar units per sheet pixel: their ink (16 sheet rows) fits the 14.4-unit line
// pitch, a capital is 8 pixels tall at 1024 x 768, and the sheet shrinks by less than the
// factor at which the smaller mipmap level would be taken there.
void printMoveList() {
    const OverlayInputs& v = frameRecord.overlay;
    constexpr float size = 0.72f, pitch = 14.4f;
    constexpr float moveListDrop = -3.8f;  // keeps the taller ink centred where the lines were
    float top = -92.8f;
    if (v.clockOn == 1 && v.capturesOn == 1) top -= 97.6f;
    else if (v.capturesOn == 1) top -= 56;
    else if (v.clockOn != 1) top += 41.6f;
    for (int line = 0; line < 6; ++line) {
        const float y = top - pitch * static_cast<float>(line) + moveListDrop;
        printBarText(787.2f + v.rightShift, y, v.moveListWhite[line], 0, size, size, true, true);
        printBarText(902.4f + v.rightShift, y, v.moveListBlack[line], 0, size, size, true, true);
    }
}

}  // namespace

void drawInfoWindows() {
    const OverlayInputs& v = frameRecord.overlay;
    if (v.clockOn != 1 && v.capturesOn != 1 && v.movesOn != 1) return;
    // The stack's top, 7 units above its models' own top, meets the bar's bottom edge.
    glPushMatrix();
    enterBarSpace();
    glTranslatef(v.rightShift, 3, 0);

    glPushMatrix();
    glTranslatef(5, -1, 0);
    drawWindowStack(clockShadowModels);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, 4, 0);
    drawWindowStack(clockPanelModels);
    glPopMatrix();

    glTranslatef(779, 0, 0);
    glScalef(0.75f, 0.75f, 1);
    if (v.capturesOn == 1) drawCapturedPieces();
    if (v.clockOn == 1) printClocks();
    if (v.movesOn == 1) printMoveList();
    glPopMatrix();
}
