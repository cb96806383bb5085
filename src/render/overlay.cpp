#include "render/overlay.h"

#include <GL/gl.h>

#include <cstdint>
#include <ctime>

#include "records/app_state.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "render/model_slots.h"
#include "render/overlay_parts.h"
#include "render/status_labels.h"
#include "render/text.h"

namespace {

constexpr int menuCount = 3;
constexpr int menuItemCounts[menuCount] = {2, 7, 3};
constexpr float menuTitlePitch = 128;   // bar units between titles
constexpr float menuPanelTop = -32;     // first item panel, under the title bar
constexpr float menuItemPitch = 26;     // bar units between item panels

constexpr float menuTextScale = 0.575f;
constexpr int thinkingFrameCount = 9;
constexpr int32_t nodesPerThinkingFrame = 1800;
// Pointer model variants: plain, highlighted, then the thinking frames.
constexpr int pointerPlain = 0, pointerHighlighted = 1, pointerFirstThinking = 2;

void printMenuText(int32_t x, int32_t y, const char* text, int32_t colourFont = 0) {
    printText(x, y, 0, 0, text, colourFont, menuTextScale, menuTextScale);
}

void drawOpenMenu() {
    const ViewState& v = viewState;
    for (int m = 0; m < menuCount; ++m) {
        if (v.menuOpen[m] != 1) continue;
        glPushMatrix();
        glTranslatef(menuTitlePitch * static_cast<float>(m), menuPanelTop, 0);
        glPushMatrix();
        drawSlot(menuModels[0]);
        for (int item = 1; item < menuItemCounts[m]; ++item) {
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

void drawTitleBar() {
    glPushMatrix();
    glTranslatef(0, -5, 0);
    drawSlot(titleBarShadowModel);
    glPopMatrix();
    drawSlot(titleBarModel);
}

void drawStatusLabels() {
    const StatusLabels labels = statusLabelsAt(static_cast<int64_t>(std::time(nullptr)));
    if (labels.side1) printText(506, 20, 1, 1, labels.side1, 0, 0.575f, 0.55f);
    if (labels.side2) printText(573, 20, 1, 1, labels.side2, 0, 0.575f, 0.55f);
    // Between the menu titles and the labels, smaller than either.
    if (const char* note = recordNote()) printText(266, 20, 1, 1, note, 0, 0.5f, 0.55f);
}

void printGameItems() {
    printMenuText(2, 39, "New Game");
    printMenuText(2, 56, "Exit");
}

void printGraphicsItems() {
    const ViewState& v = viewState;
    printMenuText(82, 39, v.shadowsOn == 1 ? "Shadows On" : "Shadows Off");
    // Greyed on a board that cannot reflect.
    const bool reflective = v.boardIndex >= 0 && v.boardIndex < boardVariantCount && boardReflective[v.boardIndex];
    printMenuText(82, 56, v.reflectionsOn == 1 ? "Reflections On" : "Reflections Off", reflective ? 0 : 2);
    printMenuText(82, 73, "2D View");
    printMenuText(82, 89, "3D Classic");
    printMenuText(82, 105, "3D Modern");
    printMenuText(82, 121, "Change Board");
    printMenuText(82, 137, "Change Pieces");
}

void printWindowsItems() {
    const ViewState& v = viewState;
    printMenuText(162, 39, v.clockOn == 1 ? "Clock On" : "Clock Off");
    printMenuText(162, 56, v.capturesOn == 1 ? "Captures On" : "Captures Off");
    printMenuText(162, 73, v.movesOn == 1 ? "Moves On" : "Moves Off");
}

void drawMenuTitles() {
    const ViewState& v = viewState;
    static const char* const titles[menuCount] = {"Game", "Graphics", "Windows"};
    static const int32_t titleTextX[menuCount] = {16, 86, 165};
    static void (*const printItems[menuCount])() = {printGameItems, printGraphicsItems, printWindowsItems};
    for (int m = 0; m < menuCount; ++m) {
        if (m > 0) glTranslatef(menuTitlePitch, 0, 0);
        drawSlot(titleButtonModels[v.titleHover[m] == 1 ? 1 : 0]);
        printMenuText(titleTextX[m], 20, titles[m]);
        if (v.menuOpen[m] == 1) printItems[m]();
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
    const ViewState& v = viewState;
    const float k = v.setupPanelSize / v.setupModelSize;
    glPushMatrix();
    glTranslatef(v.setupPanelX, v.setupPanelY, 0);
    glScalef(k, k, 0);
    drawSlot(aboutModel);
    glPopMatrix();
}

void drawPointer() {
    const ViewState& v = viewState;
    glPushMatrix();
    glTranslatef(v.mouseX, v.mouseY, 0);
    glScalef(static_cast<float>(appState.screenWidth) * 15.0f / 1024.0f,
             static_cast<float>(appState.screenHeight) * 15.0f / 768.0f, 0);
    drawSlot(pointerModels[pointerVariant()]);
    glPopMatrix();
}

}  // namespace

int pointerVariant() {
    const ViewState& v = viewState;
    const bool computerThinking =
        gameState.playerType[gameState.sideToMove] != playerHuman && gameState.gameOver == 0 && v.setupShown == 0;
    if (computerThinking) {
        // The frame follows the search's node count, so the pointer turns as fast as it works.
        // The count is taken in 16 bits, unsigned so a long search never gives a negative frame.
        const uint16_t step = static_cast<uint16_t>(searchHandOver.searchNodes.load(std::memory_order_relaxed) /
                                                    nodesPerThinkingFrame);
        return pointerFirstThinking + step % thinkingFrameCount;
    }
    return v.pointerOverActive == 1 ? pointerHighlighted : pointerPlain;
}

void enterBarSpace() {
    const ViewState& v = viewState;
    const float b = static_cast<float>(appState.screenWidth) / v.designWidth;
    glTranslatef(v.menuBarLeft, v.menuBarTop, 0);
    glScalef(b, b, 0);
}

namespace {
// Overlay space: screen pixels from the bottom-left corner, lit from the top, no depth test.
void enterOverlaySpace() {
    enableTopLight();
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, appState.screenWidth, 0, appState.screenHeight, -1, 1);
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
    if (viewState.titleShown == 0) {
        drawMenuBar();
        drawInfoWindows();
        if (viewState.setupShown == 1) drawSetupCard();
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
