// The typed-move line and the result card: the menu's item panel under the overlay's text.
#include <GL/gl.h>

#include <string>

#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "render/overlay_parts.h"
#include "render/text.h"

namespace {
constexpr float textSize = 0.92f;   // as the menu items
constexpr float textInset = 3.2f;
constexpr float textDrop = 30.4f;   // the text's corner below the top of its panel
constexpr float noteSize = 0.66f;
constexpr float panelWidth = 250;   // the item panel's own width

void drawPanelAt(float left, float top, float widthScale) {
    glPushMatrix();
    glTranslatef(left, top, 0);
    glScalef(widthScale, 1, 1);
    drawSlot(menuModels[1]);
    glPopMatrix();
}
}  // namespace

void drawMoveEntryLine() {
    const OverlayInputs& v = frameRecord.overlay;
    const LayoutRect line = moveEntryRect(v);
    const bool said = v.moveEntryMessage[0] != '\0';
    glPushMatrix();
    enterBarSpace();
    drawPanelAt(line.left, line.top, 1);
    if (said) drawPanelAt(line.left, line.top - menuItemPitch, 1);
    glPopMatrix();
    const std::string typed = std::string("Move: ") + v.moveEntryText.data() + "_";
    printBarText(line.left + textInset, line.top - textDrop, fittedText(typed, panelWidth - 2 * textInset, textSize).c_str(), 0,
                 textSize, textSize, false);
    if (said)
        printBarText(line.left + textInset, line.top - menuItemPitch - textDrop + 2,
                     fittedText(v.moveEntryMessage.data(), panelWidth - 2 * textInset, noteSize).c_str(), 0, noteSize,
                     noteSize, false, true);
}

void drawResultCard() {
    const OverlayInputs& v = frameRecord.overlay;
    // Over the top of the board, clear of the menus and the information windows.
    constexpr float widthScale = 1.4f, left = 200, top = -52;
    glPushMatrix();
    enterBarSpace();
    drawPanelAt(left, top, widthScale);
    glPopMatrix();
    const float width = static_cast<float>(textWidth(v.resultText, textSize));
    printBarText(left + (panelWidth * widthScale - width) / 2, top - textDrop, v.resultText, 0, textSize, textSize, false);
}
