// The replay's panels: the chooser card that lists a file's games, and the step buttons under
// the information windows. Flat shapes in the colours of the new-game card and the windows,
// drawn straight in GL over the overlay; their click boxes are the same rectangles.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/model_slots.h"
#include "render/overlay_parts.h"
#include "render/flat_panels.h"
#include "render/text.h"
#include "replay/replay_chooser.h"

namespace {
// Capitals of the smallest text stand 9 pixels tall at 800 x 600 (11.9 units a unit of size).
constexpr float replayRowSize = 1.0f, replayCaptionSize = 1.0f, replayTitleSize = 1.1f, barTextSize = 1.0f;

// The y to print text of size at so its capitals stand in the middle of a box from bottom,
// height tall: a glyph's baseline lies 10.8 units above the y it is printed at and its
// capitals are 11.9 units tall, for a size of 1.
float centredTextY(float bottom, float height, float size) { return bottom + height / 2 - 16.75f * size; }

// Our record's dates are written as "Thu Mar 05 09:07:03 2026": the list shows "2026 Mar 05".
std::string listedDate(const std::string& date) {
    // The length is tested first, so the fixed positions exist when they are read. Text in another
    // form, or an empty date, is listed unchanged.
    if (date.size() == 24 && date[3] == ' ' && date[7] == ' ' && date[10] == ' ' && date[19] == ' ')
        return date.substr(20, 4) + " " + date.substr(4, 6);
    return date;
}

// Column left edges and widths in card units.
constexpr float columnX[6] = {-336, -288, -142, 14, 170, 256};
constexpr float columnWidth[6] = {44, 140, 150, 150, 80, 124};

// The number column widens to the widest number shown, taking the room from the date's.
float numberColumnGrowth(const ReplayTexts& r) {
    float widest = 0;
    for (int row = 0; row < r.rowsShown; ++row)
        widest = std::max(widest, static_cast<float>(textWidth(r.rows[static_cast<size_t>(row)][0].data(), replayRowSize)));
    return std::max(0.0f, widest + 10 - columnWidth[0]);
}

void drawChooserRow(int row, const ReplayRow& cells, float growth) {
    const LayoutRect r = replayRowRect(row);
    if (frameRecord.overlay.chooserHoverRow == row)
        fillBox(cardToScreen(r, frameRecord.overlay), rowLit, rowLit, nullptr);
    else if (row % 2 == 1)
        fillBox(cardToScreen(r, frameRecord.overlay), rowStripe, rowStripe, nullptr);
    const float y = centredTextY(r.bottom, r.top - r.bottom, replayRowSize);
    for (int column = 0; column < 6; ++column) {
        const std::string cell = column == 1 ? listedDate(cells[1].data()) : cells[static_cast<size_t>(column)].data();
        const float x = columnX[column] + (column == 1 ? growth : 0);
        const float width = columnWidth[column] + (column == 0 ? growth : column == 1 ? -growth : 0);
        printCardText(x, y, fittedText(cell, width, replayRowSize).c_str(), 0, replayRowSize);
    }
}
}  // namespace

void drawReplayChooser() {
    const OverlayInputs& v = frameRecord.overlay;
    const ReplayTexts& r = v.replay;
    const float s = v.uiScale;
    const HitBox card = cardToScreen(replayCardRect, v);
    // The new-game card's soft shadow, stretched to this card.
    glPushMatrix();
    glTranslatef(card.left + 10 * s, card.top - 10 * s, 0);
    glScalef((card.right - card.left) / v.setupModelSize, (card.top - card.bottom) / v.setupModelSize, 0);
    drawSlot(gameSelectShadowModel);
    glPopMatrix();

    fillBox(card, cardTop, cardBottom, &cardBorder);
    const LayoutRect& c = replayCardRect;
    fillBox(cardToScreen({c.left, c.top, c.right, replayCardBandBottom}, v), bandTop, bandBottom, &cardBorder);
    const char* title = "Replay a Game";
    printCardText((c.left + c.right - static_cast<float>(textWidth(title, replayTitleSize))) / 2,
                  centredTextY(replayCardBandBottom, c.top - replayCardBandBottom, replayTitleSize), title, 1,
                  replayTitleSize, true);

    static const char* const captions[6] = {"No.", "Date", "White", "Black", "Result", "Moves"};
    for (int column = 0; column < 6; ++column)
        printCardText(columnX[column], centredTextY(replayFirstRowTop, replayCardBandBottom - replayFirstRowTop, replayCaptionSize),
                      captions[column], 0, replayCaptionSize);

    if (r.gameCount == 0) {
        printCardText(columnX[0], replayFirstRowTop - 40, fittedText(r.chooserMessage.data(), 716, replayRowSize).c_str(), 0,
                      replayRowSize);
    } else {
        const float growth = numberColumnGrowth(r);
        for (int row = 0; row < r.rowsShown; ++row) drawChooserRow(row, r.rows[static_cast<size_t>(row)], growth);
        char shown[160];
        const int last = std::min(static_cast<int>(r.gameCount), v.chooserFirstRow + replayChooserRows);
        if (r.typedNumber[0] != '\0')
            std::snprintf(shown, sizeof shown, "Game %s. Games %d-%d of %d, newest first.", r.typedNumber.data(),
                          v.chooserFirstRow + 1, last, static_cast<int>(r.gameCount));
        else
            std::snprintf(shown, sizeof shown,
                          "Games %d-%d of %d (newest first); type a number to find one.",
                          v.chooserFirstRow + 1, last, static_cast<int>(r.gameCount));
        printCardText(columnX[0], centredTextY(replayCloseRect.bottom, replayCloseRect.top - replayCloseRect.bottom, replayRowSize),
                      fittedText(shown, replayCloseRect.left - 10 - columnX[0], replayRowSize).c_str(), 0, replayRowSize);
    }

    const HitBox close = cardToScreen(replayCloseRect, v);
    fillBox(close, v.chooserCloseHover ? buttonLitTop : buttonTop, v.chooserCloseHover ? buttonLitBottom : buttonBottom, &cardBorder);
    const char* closeLabel = "Close";
    printCardText((replayCloseRect.left + replayCloseRect.right - static_cast<float>(textWidth(closeLabel, replayRowSize))) / 2,
                  centredTextY(replayCloseRect.bottom, replayCloseRect.top - replayCloseRect.bottom, replayRowSize), closeLabel, 0,
                  replayRowSize);
}

void drawReplayButtons() {
    const OverlayInputs& v = frameRecord.overlay;
    static const char* const labels[replayButtonCount] = {"|<", "<", ">", ">|", "Play From Here", "Analyse"};
    for (int button = 0; button < replayButtonCount; ++button) {
        const bool lit = v.replayButtonHover == button;
        const bool play = button == static_cast<int>(ReplayButton::playFromHere);
        if (play && !v.replay.playOnOffered) continue;
        const Rgb top = play ? (lit ? playLitTop : playTop) : (lit ? buttonLitTop : buttonTop);
        const Rgb bottom = play ? (lit ? playLitBottom : playBottom) : (lit ? buttonLitBottom : buttonBottom);
        const LayoutRect rect = replayButtonRect(button, v);
        fillBox(barToScreen(rect, v), top, bottom, &cardBorder);
        const char* label = button == static_cast<int>(ReplayButton::analyse) && v.analysing ? "Analysing" : labels[button];
        const float width = static_cast<float>(textWidth(label, barTextSize));
        printBarText((rect.left + rect.right - width) / 2, centredTextY(rect.bottom, rect.top - rect.bottom, barTextSize), label, play ? 1 : 0, barTextSize, barTextSize,
                     false, true);
    }
    char shown[48];
    std::snprintf(shown, sizeof shown, "Replay: half-move %d of %d", static_cast<int>(v.replay.plyShown),
                  static_cast<int>(v.replay.moveCount));
    const LayoutRect play = replayButtonRect(static_cast<int>(ReplayButton::playFromHere), v);
    // Light on a band of the card's title colours: the backdrop behind it may be any shade.
    const LayoutRect band{play.left, play.bottom - 4, play.left + 252, play.bottom - 30};
    fillBox(barToScreen(band, v), bandTop, bandBottom, &cardBorder);
    printBarText(band.left + 6, centredTextY(band.bottom, band.top - band.bottom, barTextSize), shown, 1, barTextSize,
                 barTextSize, false, true);
}
