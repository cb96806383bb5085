#include "render/overlay.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "render/analysis_graph.h"
#include "render/frame_record.h"
#include "render/frame.h"
#include "render/hit_boxes.h"
#include "render/menu_table.h"
#include "render/model_slots.h"
#include "render/overlay_parts.h"
#include "render/text.h"

namespace {

constexpr float menuTextSize = 0.92f;   // bar units per glyph-quad unit
constexpr float menuTextInset = 3.2f;   // from the left of the title button or item panel
constexpr float itemTextDrop = 30.4f;   // an item's text corner below the top of its panel
constexpr float titleTextDrop = 32;     // a title's text corner at the bottom of the bar

void drawOpenMenu() {
    const OverlayInputs& v = frameRecord.overlay;
    for (int m = 0; m < menuCount; ++m) {
        if (v.menuOpen[m] != 1) continue;
        glPushMatrix();
        glTranslatef(menuTitlePitch * static_cast<float>(m), -menuBarHeight, 0);
        glPushMatrix();
        drawSlot(menuModels[0]);
        for (int item = 1; item < menus[m].count; ++item) {
            glTranslatef(0, -menuItemPitch, 0);
            drawSlot(menuModels[1]);
        }
        glPopMatrix();
        if (v.menuHoverItem >= 0) {
            glTranslatef(0, -menuItemPitch * static_cast<float>(v.menuHoverItem), 0);
            drawSlot(menuHighlightModel);
        }
        glPopMatrix();
        return;  // at most one menu is open
    }
}

// The bar's art is 1024 units wide. On a wider window it is laid again further right, each
// copy over the one before, until the last ends at the window's right edge; what shows of an
// earlier copy is its plain left part, so the labels' frames appear once, at the right end.
void drawTitleBar() {
    const float shift = frameRecord.overlay.rightShift;
    constexpr float plainPart = 800;
    for (float x = 0;; x = std::min(x + plainPart, shift)) {
        glPushMatrix();
        glTranslatef(x, -5, 0);
        drawSlot(titleBarShadowModel);
        glTranslatef(0, 5, 0);
        drawSlot(titleBarModel);
        glPopMatrix();
        if (x >= shift) break;
    }
}

void drawStatusLabels() {
    const OverlayInputs& v = frameRecord.overlay;
    const char* const* texts = v.statusLabels;
    for (int side = 0; side < 2; ++side)
        if (texts[side]) printBarText(statusLabelX[side] + v.rightShift, -32, texts[side], 0, statusTextSize[0], statusTextSize[1], true);
    // Why an engine's side went to a human, in the same place as the record's note and after it
    // when there is one; the full line also went to stderr and the window's title.
    const bool engineNoteShown = !v.replayActive && v.engineNote[0] != '\0';
    if (engineNoteShown) {
        const std::string text = v.recordNote ? std::string(v.recordNote) + ". " + v.engineNote.data() : v.engineNote.data();
        printBarText(390, -26, fittedText(text, 400, 0.6f).c_str(), 0, 0.6f, 0.66f, false, true);
    }
    // Between the menu titles and the labels, smaller than either.
    if (const char* note = v.recordNote; note && !engineNoteShown) printBarText(425.6f, -32, note, 0, 0.8f, 0.88f, true);
    // Why a replayed game stops early; the full line also went to stderr.
    if (v.replayActive && v.replay.note[0] != '\0')
        printBarText(390, -26, fittedText(v.replay.note.data(), 400, 0.6f).c_str(), 0, 0.6f, 0.66f, false,
                     true);
}

void printMenuItems(int m) {
    const OverlayInputs& v = frameRecord.overlay;
    // Greyed on a board that cannot reflect.
    const bool reflective = v.boardIndex >= 0 && v.boardIndex < boardVariantCount && boardReflective[v.boardIndex];
    for (int item = 0; item < menus[m].count; ++item) {
        const MenuItemRow& row = menus[m].rows[item];
        const LayoutRect panel = menuItemRect(m, item);
        printBarText(panel.left + menuTextInset, panel.top - itemTextDrop, menuItemLabel(row, v),
                     row.needsReflectiveBoard && !reflective ? 2 : 0, menuTextSize, menuTextSize, false);
    }
}

// Titles stand centred in their buttons; the items are printed with their open menu.
void drawMenuTitles() {
    const OverlayInputs& v = frameRecord.overlay;
    for (int m = 0; m < menuCount; ++m) {
        glPushMatrix();
        glTranslatef(menuTitlePitch * static_cast<float>(m), 0, 0);
        drawSlot(titleButtonModels[v.titleHover[m] == 1 ? 1 : 0]);
        glPopMatrix();
        const LayoutRect button = menuTitleRect(m);
        const float width = static_cast<float>(textWidth(menus[m].title, menuTextSize));
        printBarText((button.left + button.right - width) / 2, -titleTextDrop, menus[m].title, 0, menuTextSize,
                     menuTextSize, false);
        if (v.menuOpen[m] == 1) printMenuItems(m);
    }
}

void drawMenuBar() {
    glPushMatrix();
    enterBarSpace();
    drawOpenMenu();
    drawTitleBar();
    drawStatusLabels();
    drawMenuTitles();
    glPopMatrix();
}

void drawOpeningCard() {
    const OverlayInputs& v = frameRecord.overlay;
    const float k = v.setupPanelSize / v.setupModelSize;
    glPushMatrix();
    glTranslatef(v.setupPanelX, v.setupPanelY, 0);
    glScalef(k, k, 0);
    drawSlot(aboutModel);
    glPopMatrix();
}

void drawPointer() {
    const PointerInputs& p = frameRecord.pointer;
    glPushMatrix();
    glTranslatef(p.mouseX, p.mouseY, 0);
    // Scaled like the rest of the overlay, so it keeps its shape on a wide window.
    glScalef(15.0f * p.uiScale, 15.0f * p.uiScale, 0);
    drawSlot(pointerModels[p.variant]);
    glPopMatrix();
}

}  // namespace

void enterBarSpace() {
    const OverlayInputs& v = frameRecord.overlay;
    glTranslatef(v.menuBarLeft, v.menuBarTop, 0);
    glScalef(v.uiScale, v.uiScale, 0);
}

void printBarText(float x, float y, const char* text, int32_t colourFont, float sizeX, float sizeY, bool shadow,
                  bool wholePixels) {
    const OverlayInputs& v = frameRecord.overlay;
    const double s = v.uiScale;
    double px = v.menuBarLeft + x * s, py = v.menuBarTop + y * s, offset = shadow ? 1.6 * s : 0;
    // Small text on whole pixels: every glyph is then sampled alike wherever the line stands.
    if (wholePixels) px = std::round(px), py = std::round(py), offset = shadow ? std::max(1.0, std::round(offset)) : 0;
    const TextPlace at{static_cast<double>(v.screenWidth), static_cast<double>(v.screenHeight), px, py,
                       static_cast<float>(sizeX * s), static_cast<float>(sizeY * s)};
    printTextAt(at, offset, -offset, text, colourFont);
}

namespace {
// Overlay space: screen pixels from the bottom-left corner, lit from the top, no depth test.
void enterOverlaySpace() {
    enableTopLight();
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, frameRecord.overlay.screenWidth, 0, frameRecord.overlay.screenHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void leaveOverlaySpace() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    disableTopLight();
}
}  // namespace

void drawOverlayPanels() {
    enterOverlaySpace();
    const OverlayInputs& v = frameRecord.overlay;
    if (v.titleShown == 0) {
        drawMenuBar();
        drawInfoWindows();
        if (v.replayActive) {
            drawReplayButtons();
            drawEvaluationGraph();
        }
        if (v.moveEntryOpen) drawMoveEntryLine();
        if (v.resultText && v.setupShown == 0) drawResultCard();
        if (v.setupShown == 1) drawSetupCard();
        if (v.chooserShown) drawReplayChooser();
        if (v.leavePromptShown) drawLeavePrompt();
    } else {
        drawOpeningCard();
    }
    leaveOverlaySpace();
}

void drawOverlayPointer() {
    enterOverlaySpace();
    drawPointer();
    leaveOverlaySpace();
}

void drawOverlay() {
    drawOverlayPanels();
    drawOverlayPointer();
}
