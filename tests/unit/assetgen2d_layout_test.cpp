// The overlay pictures against the places where the game prints its labels and tests its
// hit boxes, at 1024 × 768 (bar units and card units are then screen pixels) unless a case
// says otherwise. Text ink is computed from the generated font sheet with the game's glyph
// measuring and advance rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/overlay_layout.h"
#include "unit/assetgen_file_readers.h"

namespace {

struct Box {
    float x0, y0, x1, y1;  // screen pixels, y from the top
};

const std::vector<PackSource>& entries() {
    static const std::vector<PackSource> all = [] {
        std::vector<PackSource> e;
        addOverlayAssets(e);
        addFontSheets(e);
        return e;
    }();
    return all;
}

DecodedBmp bitmap(const std::string& name) {
    DecodedBmp d;
    for (const PackSource& e : entries()) {
        if (e.name == name) {
            EXPECT_EQ(decodeBmp(e.data, d), "") << name;
            return d;
        }
    }
    ADD_FAILURE() << name << " not generated";
    return d;
}

// Text space is 640 × 480 over the screen, bar space 1024 units across it: the bar units
// per text unit down the screen.
float barPerTextY(int screenW, int screenH) { return (float(screenH) / 480.0f) / (float(screenW) / 1024.0f); }

// The menu title boxes are 0.0365 of the screen height tall, in bar units.
float titleBoxHeight(int screenW, int screenH) { return float(screenH) * 0.036458332f * 1024.0f / float(screenW); }

// The ink of a printed text in bar units, y down (screen pixels at 1024 × 768, where the
// text space is scaled by 1.6 both ways); ky is the bar units per text unit down.
Box textInk(int x, int y, const std::string& text, float sx, float sy, float ky = 1.6f) {
    static const DecodedBmp sheet = bitmap("Font0.bmp");
    const int cell = sheet.width / 16;
    const float unit = 32.0f / float(cell);
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    float pen = 0;
    for (unsigned char c : text) {
        const int g = c - 32;
        if (g < 0 || g >= 128) continue;
        const int ox = (g % 16) * cell, oy = (g / 16) * cell;
        int right = 0;
        for (int py = 0; py < cell; ++py) {
            for (int px = 0; px < cell; ++px) {
                const uint8_t red = sheet.pixel(ox + px, oy + py)[0];
                if (red != 255) right = std::max(right, px);
                if (red < 160) {   // visibly dark
                    ink.x0 = std::min(ink.x0, (float(x) + (pen + float(px) * unit) * sx) * 1.6f);
                    ink.x1 = std::max(ink.x1, (float(x) + (pen + float(px + 1) * unit) * sx) * 1.6f);
                    ink.y0 = std::min(ink.y0, (float(y) - 32 * sy + float(py) * unit * sy) * ky);
                    ink.y1 = std::max(ink.y1, (float(y) - 32 * sy + float(py + 1) * unit * sy) * ky);
                }
            }
        }
        if (right == 0) right = cell / 2;
        pen += float(int(float(right) / float(cell) * 35.0f));
    }
    return ink;
}

::testing::AssertionResult inside(const Box& ink, const Box& panel) {
    if (ink.x0 >= panel.x0 && ink.x1 <= panel.x1 && ink.y0 >= panel.y0 && ink.y1 <= panel.y1) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "ink (" << ink.x0 << "," << ink.y0 << ")-(" << ink.x1 << "," << ink.y1
                                         << ") outside (" << panel.x0 << "," << panel.y0 << ")-(" << panel.x1 << ","
                                         << panel.y1 << ")";
}

// A bar-space rectangle (y up) as a screen box (y down), moved by (dx, dy) bar units.
Box barBox(const OverlayRect& r, float dx = 0, float dy = 0) { return {r.x0 + dx, -(r.y0 + dy), r.x1 + dx, -(r.y1 + dy)}; }

TEST(OverlayLayout, MenuTitlesAndItemsSitOnTheirPanels) {
    const char* titles[3] = {"Game", "Graphics", "Windows"};
    const int titleX[3] = {16, 86, 165}, itemX[3] = {2, 82, 162};
    const std::vector<std::vector<std::string>> items = {
        {"New Game", "Exit"},
        {"Shadows Off", "Reflections Off", "2D View", "3D Classic", "3D Modern", "Change Board", "Change Pieces"},
        {"Captures Off", "Clock Off", "Moves Off"}};
    const int itemY[7] = {39, 56, 73, 89, 105, 121, 137};
    for (int m = 0; m < 3; ++m) {
        // Titles are printed at a fixed fraction of the screen height, the buttons in bar space:
        // on a 16:9 screen, where the title boxes are tightest, the letters lie on the button.
        const Box button = barBox(titleButtonBody, 128.0f * float(m));
        EXPECT_TRUE(inside(textInk(titleX[m], 20, titles[m], 0.575f, 0.575f, barPerTextY(1920, 1080)), button))
            << titles[m];
        // At 4:3 they come lower: they start on the button and end within the title's box.
        const Box low = textInk(titleX[m], 20, titles[m], 0.575f, 0.575f);
        EXPECT_TRUE(inside(low, {button.x0, button.y0, button.x1, titleBoxHeight(1024, 768)})) << titles[m];
        EXPECT_LT(low.y0, button.y1 - 8) << titles[m];
        const int n = int(items[size_t(m)].size());
        // The item panels hang from (128·m, −32), 26 units apart; the last one ends the menu.
        const Box menu = {128.0f * float(m) + menuItemBody.x0, 32 - menuItemBody.y0, 128.0f * float(m) + menuItemBody.x1,
                          32 + 26.0f * float(n - 1) - menuItemBody.y1};
        for (int j = 0; j < n; ++j) {
            const std::string& label = items[size_t(m)][size_t(j)];
            const Box ink = textInk(itemX[m], itemY[j], label, 0.575f, 0.575f);
            EXPECT_TRUE(inside(ink, menu)) << label;
            // Its letters are centred on its own item, within a few pixels.
            const float centre = (ink.y0 + ink.y1) * 0.5f, itemCentre = 32 + 26.0f * float(j) + 13;
            EXPECT_NEAR(centre, itemCentre, 5.0f) << label;
        }
    }
}

TEST(OverlayLayout, StatusLabelsSitInTheirWells) {
    struct Side {
        int textX;
        OverlayRect well;
        const char* labels[4];
    };
    for (const Side& side : {Side{506, statusWellWhite, {"White", "Check", "Wins", "Draw"}},
                             Side{573, statusWellBlack, {"Black", "Check", "Wins", "Draw"}}}) {
        for (const char* label : side.labels) {
            EXPECT_TRUE(inside(textInk(side.textX, 20, label, 0.575f, 0.55f), barBox(side.well))) << side.textX << " " << label;
        }
    }
}

// The windows start right under the bar: their quad's top (−39) moved up 4 bar units and
// then 3 pixels.
constexpr float windowTop = -(infoWindowRect.y0 + 4) - 3;

TEST(OverlayLayout, ClockTimesFitTheClockWindow) {
    EXPECT_FLOAT_EQ(windowTop, 32.0f);
    const Box clock{infoWindowRect.x0 + 2, windowTop + 2, infoWindowRect.x1 - 2, windowTop + clockWindowHeight - 2};
    for (const char* time : {" 30:00", " 28:48", "  0:59", "  0:-5"}) {
        const Box left = textInk(482, 47, time, 0.8f, 0.8f), right = textInk(549, 47, time, 0.8f, 0.8f);
        EXPECT_TRUE(inside(left, clock)) << time;
        EXPECT_TRUE(inside(right, clock)) << time;
        EXPECT_LT(left.x1, right.x0 - 4) << time << ": the two clocks do not touch";
    }
}

TEST(OverlayLayout, MoveListFitsTheMovesWindowInEveryStack) {
    struct Case {
        bool clock, captures;
        int extra;
    };
    for (const Case c : {Case{true, true, 61}, Case{true, false, 0}, Case{false, true, 35}, Case{false, false, -26}}) {
        const float top = windowTop + (c.clock ? clockWindowHeight : 0) + (c.captures ? capturesWindowHeight : 0);
        const Box moves{infoWindowRect.x0 + 2, top + 1, infoWindowRect.x1 - 2, top + movesWindowHeight - 1};
        for (int i = 0; i < 6; ++i) {
            const int y = 58 + 9 * i + c.extra;
            EXPECT_TRUE(inside(textInk(492, y, " 38. exd8=Q+", 0.35f, 0.3f), moves)) << c.extra << " line " << i;
            EXPECT_TRUE(inside(textInk(564, y, "Qh4# 0-1", 0.35f, 0.3f), moves)) << c.extra << " line " << i;
        }
    }
}

TEST(OverlayLayout, CapturedIconsFitTheCapturesWindow) {
    // Icons are drawn at 779 + 0.75·(26c + 16 or 159), −0.75·(47 + 41r) (−0.75·55 more with the
    // clock on), 3 pixels higher; the window follows the clock's 41.5 units.
    for (bool clockOn : {false, true}) {
        const float top = windowTop + (clockOn ? clockWindowHeight : 0);
        const Box window{infoWindowRect.x0, top, infoWindowRect.x1, top + capturesWindowHeight};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 5; ++c) {
                for (float base : {16.0f, 159.0f}) {
                    const float ox = 779 + 0.75f * (26.0f * float(c) + base);
                    const float oy = 0.75f * (47 + 41.0f * float(r) + (clockOn ? 55 : 0)) - 3;
                    const Box icon{ox + 0.75f * capturedIconRect.x0, oy - 0.75f * capturedIconRect.y0,
                                   ox + 0.75f * capturedIconRect.x1, oy - 0.75f * capturedIconRect.y1};
                    EXPECT_TRUE(inside(icon, window)) << "row " << r << " column " << c << " clock " << clockOn;
                }
            }
        }
    }
}

// Bounds of the opaque part (alpha map below half) of a masked picture spread over rect, in
// the rect's units with y up.
OverlayRect opaqueBounds(const std::string& maskName, const OverlayRect& r) {
    const DecodedBmp mask = bitmap(maskName);
    OverlayRect b{1e9f, -1e9f, -1e9f, 1e9f};
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.pixel(x, y)[0] >= 128) continue;
            const float ux0 = r.x0 + (r.x1 - r.x0) * float(x) / float(mask.width);
            const float ux1 = r.x0 + (r.x1 - r.x0) * float(x + 1) / float(mask.width);
            const float uy0 = r.y0 + (r.y1 - r.y0) * float(y) / float(mask.height);
            const float uy1 = r.y0 + (r.y1 - r.y0) * float(y + 1) / float(mask.height);
            b.x0 = std::min(b.x0, ux0);
            b.x1 = std::max(b.x1, ux1);
            b.y0 = std::max(b.y0, uy0);
            b.y1 = std::min(b.y1, uy1);
        }
    }
    return b;
}

// The hit box covers the picture, and the picture fills most of the hit box.
void expectCovers(const char* what, const OverlayRect& picture, const OverlayRect& hit) {
    EXPECT_GE(picture.x0, hit.x0 - 0.01f) << what;
    EXPECT_LE(picture.x1, hit.x1 + 0.01f) << what;
    EXPECT_LE(picture.y0, hit.y0 + 0.01f) << what;
    EXPECT_GE(picture.y1, hit.y1 - 0.01f) << what;
    EXPECT_GT((picture.x1 - picture.x0) / (hit.x1 - hit.x0), 0.9f) << what;
    EXPECT_GT((picture.y0 - picture.y1) / (hit.y0 - hit.y1), 0.85f) << what;
}

TEST(OverlayLayout, HitBoxesCoverTheirPictures) {
    struct Case {
        const char* what;
        const char* mask;
        OverlayRect picture, hitBox;
    };
    const Case cases[] = {
        // Menu titles: box t spans 128 units from 128·t, from the top down 0.0365 of the screen
        // height: 28 units at 4:3, only 21 at 16:9 (the widest screen tested), which must hold.
        {"menu title", "TitleButtonGameMask.bmp", titleButtonRect, {0, 0, 128, -titleBoxHeight(1920, 1080)}},
        // Setup card buttons, relative to the card anchor: the player button's box is 40..118 to
        // the right and 40..118 below its anchor 31 below the card's top; the start button's box
        // is 165 × 20.5 at (65.5, −242).
        {"player button frame", "HighlightPlayerButtonMask.bmp", playerButtonRect, {40, -40, 118, -118}},
        {"start button", "StartThisGameMask.bmp", startButtonRect, {0, 0, 165, -20.5f}},
    };
    for (const Case& c : cases) expectCovers(c.what, opaqueBounds(c.mask, c.picture), c.hitBox);
}

TEST(OverlayLayout, PlayerPicturesSitInsideTheirFrames) {
    // The pictures multiply the card: white where the frame must show, so their coloured part
    // lies inside the frame's ring.
    const OverlayRect inner{playerButtonRect.x0 + 3, playerButtonRect.y0 - 3, playerButtonRect.x1 - 3,
                            playerButtonRect.y1 + 3};
    for (const char* name : {"PlayersMask.bmp", "PlayersComputerMask1.bmp", "PlayersComputerMask5.bmp"}) {
        const DecodedBmp d = bitmap(name);
        const OverlayRect r = playerButtonRect;
        for (int y = 0; y < d.height; ++y) {
            for (int x = 0; x < d.width; ++x) {
                const uint8_t* p = d.pixel(x, y);
                if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
                const float ux = r.x0 + (r.x1 - r.x0) * (float(x) + 0.5f) / float(d.width);
                const float uy = r.y0 + (r.y1 - r.y0) * (float(y) + 0.5f) / float(d.height);
                ASSERT_TRUE(ux > inner.x0 && ux < inner.x1 && uy < inner.y0 && uy > inner.y1)
                    << name << " paints the frame at " << x << "," << y;
            }
        }
    }
}

}  // namespace
