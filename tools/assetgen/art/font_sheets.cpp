#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/art.h"
#include "kit/pack_entries.h"
#include "kit/fonts.h"

// The three font sheets: 16 × 16 cells; cells 0–127 hold the characters 32–159 upright,
// cells 128–255 the same characters as soft shadows. Sheet 0 is the mask (white paper,
// black ink: the game measures glyph widths on its red channel, where exactly 255 means no
// ink); sheets 1 and 2 are the colours added over the mask (black adds nothing): sheet 1
// white letters, sheet 2 grey letters for items that do not apply.
namespace {

constexpr int sheetSize = fontCellSize * 16;
constexpr float glyphPixelSize = 16.0f;
constexpr float shadowDarkness = 0.55f;

// Cells are drawn with linear filtering over their whole area, so ink on a cell's border
// would show beside the neighbouring glyph: keep the border rows and columns blank.
bool inkOnBorder(const Coverage& cell) {
    for (int i = 0; i < fontCellSize; ++i) {
        if (cell.at(0, i) > 0 || cell.at(fontCellSize - 1, i) > 0 || cell.at(i, 0) > 0 || cell.at(i, fontCellSize - 1) > 0) {
            return true;
        }
    }
    return false;
}

void clearBorder(Coverage& cell) {
    for (int i = 0; i < fontCellSize; ++i) {
        cell.at(0, i) = cell.at(fontCellSize - 1, i) = cell.at(i, 0) = cell.at(i, fontCellSize - 1) = 0;
    }
}

// The game spaces glyphs by their rightmost inked column, however faint. A thin diagonal
// whose tip just touches one more column (the leg of a 'k', 2 % ink) then spaces the next
// letter as if the glyph were a pixel wider than it looks, which shows as a gap before a word
// space: columns under 3 % ink, invisible on screen, go.
void trimFaintRightColumns(Coverage& cell) {
    for (int x = fontCellSize - 1; x > 0; --x) {
        float strongest = 0;
        for (int y = 0; y < fontCellSize; ++y) strongest = std::max(strongest, cell.at(x, y));
        if (strongest == 0) continue;
        if (strongest >= 0.03f) return;
        for (int y = 0; y < fontCellSize; ++y) cell.at(x, y) = 0;
    }
}

Coverage drawGlyph(int code, float pen, float baseline) {
    Coverage cell(fontCellSize, fontCellSize);
    drawText(cell, Face::Sans, glyphPixelSize, pen, baseline, std::string(1, char(code)));
    return cell;
}

// First and last rows holding any ink.
std::pair<int, int> inkRows(const Coverage& cell) {
    int first = fontCellSize, last = -1;
    for (int y = 0; y < fontCellSize; ++y) {
        for (int x = 0; x < fontCellSize; ++x) {
            if (cell.at(x, y) > 0) first = std::min(first, y), last = std::max(last, y);
        }
    }
    return {first, last};
}

Coverage glyphCell(int code) {
    Coverage cell(fontCellSize, fontCellSize);
    if (code <= 32 || code >= 127) return cell;
    // An accent standing above the ink rows (the grave) moves one row down.
    float baseline = float(fontCellSize - fontBaselineFromBottom);
    if (inkRows(drawGlyph(code, 2.0f, baseline)).first < fontInkTopRow) baseline += 1.0f;
    // Two pixels in; a glyph that reaches further left (a J's hook) moves one more.
    for (float pen = 2.0f; pen <= 4.0f; pen += 1.0f) {
        cell = drawGlyph(code, pen, baseline);
        if (!inkOnBorder(cell)) break;
    }
    clearBorder(cell);
    trimFaintRightColumns(cell);
    const auto [first, last] = inkRows(cell);
    if (first < fontInkTopRow || last > fontInkBottomRow) {
        throw std::runtime_error(std::string("character ") + char(code) + " does not fit the font cell's ink rows");
    }
    return cell;
}

void putCell(Canvas& sheet, int cellIndex, const Coverage& cell, Colour paper, Colour ink, float strength) {
    const int ox = (cellIndex % 16) * fontCellSize, oy = (cellIndex / 16) * fontCellSize;
    for (int y = 0; y < fontCellSize; ++y) {
        for (int x = 0; x < fontCellSize; ++x) {
            sheet.at(ox + x, oy + y) = mix(paper, ink, std::min(1.0f, cell.at(x, y) * strength));
        }
    }
}

}  // namespace

// The game measures a glyph by its rightmost pixel whose red is not 255 and gives an empty
// cell half a cell's width, far wider than a word space. The space cell therefore carries one
// pixel of red 254 (invisible: the mask darkens it by 0.4 %) where a space's width ends.
constexpr int spaceMarkerColumn = 7;

void addFontSheets(std::vector<PackSource>& entries) {
    const Colour white{1, 1, 1}, black{0, 0, 0}, grey = rgb255(140, 140, 146);
    Canvas mask(sheetSize, sheetSize, white), colour(sheetSize, sheetSize, black), muted(sheetSize, sheetSize, black);
    for (int i = 0; i < 128; ++i) {
        const Coverage cell = glyphCell(i + 32);
        putCell(mask, i, cell, white, black, 1.0f);
        putCell(colour, i, cell, black, white, 1.0f);
        putCell(muted, i, cell, black, grey, 1.0f);
        Coverage shadow = blurred(cell, 1.1f);
        clearBorder(shadow);
        putCell(mask, i + 128, shadow, white, black, shadowDarkness);
    }
    RgbImage maskImage = toImage(mask);
    maskImage.pixel(spaceMarkerColumn, fontCellSize / 2)[0] = 254;
    addBmp(entries, "Font0.bmp", maskImage);
    addBmp(entries, "Font1.bmp", toImage(colour));
    addBmp(entries, "Font2.bmp", toImage(muted));
}
