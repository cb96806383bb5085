// The replay's panels as a person reads them, drawn with the generated pack and read back:
// at every settings size the text's capitals stand at least 9 pixels tall at 800 x 600 and
// contrast at least 4.5:1 with what is behind them, in each state of the buttons; the chooser
// card leaves the information windows uncovered; the evaluation graph shows White's area light
// under its curve, Black's dark above it, and the move shown.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gl/game_assets_test.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/layout_state.h"
#include "records/view_state.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "replay/replay_state.h"

namespace {
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

double channel(uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(const uint8_t* p) { return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]); }
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Pixels {
    int x0, y0, x1, y1;  // bounds included, y from the bottom
};
Pixels pixelsOf(const HitBox& b) {
    return {static_cast<int>(std::ceil(b.left)), static_cast<int>(std::ceil(b.bottom)), static_cast<int>(std::floor(b.right)) - 1,
            static_cast<int>(std::floor(b.top)) - 1};
}

// What text in a box shows: the rows its ink spans (ink: pixels whose luminance stands well
// apart from the box's own at its left inner edge, on the same row) and the strongest contrast
// of any ink pixel with that background. Only columns [x0, x1] of the box are read.
struct TextInk {
    int top = -1, bottom = 1 << 30;
    double bestContrast = 0;
    int height() const { return top < bottom ? 0 : top - bottom + 1; }
};
TextInk textInk(const Image& image, const Pixels& box, int x0, int x1) {
    TextInk ink;
    for (int y = box.y0 + 2; y <= box.y1 - 2; ++y) {
        const double background = luminance(image.at(box.x0 + 2, y));
        for (int x = std::max(x0, box.x0 + 3); x <= std::min(x1, box.x1 - 2); ++x) {
            const double c = contrast(luminance(image.at(x, y)), background);
            if (c < 2.0) continue;
            ink.top = std::max(ink.top, y);
            ink.bottom = std::min(ink.bottom, y);
            ink.bestContrast = std::max(ink.bestContrast, c);
        }
    }
    return ink;
}

class ReplayPanelsTest : public GameAssetsTest<1600, 1200> {
protected:
    void show(int width, int height) {
        setScreen(width, height);
        ViewState& v = viewState;
        v.titleShown = v.setupShown = 0;
        v.fadeAlpha = 0;
        v.clockOn = v.capturesOn = v.movesOn = 1;
        v.mouseX = v.mouseY = 1;
        appState.replaying = 1;
        replayState = ReplayState{};
        replayState.plyShown = 4;
        replayState.game.moves.resize(8);
        analysisState = AnalysisState{};
    }
    Image draw(uint32_t clear) {
        drawOverlayOver(clear);
        return Image{appState.screenWidth, appState.screenHeight, readScreen(appState.screenWidth, appState.screenHeight)};
    }
    // Capitals at least 9 pixels tall at 800 x 600, as tall in proportion at other sizes.
    static int capitalsAtLeast() { return static_cast<int>(std::floor(9.0 * layoutState.uiScale / (800.0 / 1024.0))); }
};

struct Size {
    int width, height;
};
constexpr Size sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};

TEST_F(ReplayPanelsTest, ButtonsAndStatusAreLegibleInEveryState) {
    for (const Size& s : sizes) {
        for (int hover = -1; hover < replayButtonCount; ++hover) {
            // A light and a dark backdrop: the status stands on a band of its own either way.
            for (const uint32_t backdrop : {0x202020u, 0xe0e0e0u}) {
                show(s.width, s.height);
                replayState.buttonHover = static_cast<int16_t>(hover);
                const Image image = draw(backdrop);
                const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height) + " hover " +
                                         std::to_string(hover) + " on " + (backdrop < 0x808080 ? "dark" : "light");
                for (int button = 0; button < replayButtonCount; ++button) {
                    const Pixels box = pixelsOf(replayButtonBox(button));
                    const TextInk ink = textInk(image, box, box.x0, box.x1);
                    EXPECT_GE(ink.bestContrast, 4.5) << what << ", button " << button;
                    // The arrows are no capitals; "Play From Here" and "Analyse" begin with one.
                    if (button >= static_cast<int>(ReplayButton::playFromHere)) {
                        EXPECT_GE(ink.height(), capitalsAtLeast()) << what << ", button " << button;
                    }
                }
                // "Replay: half-move 4 of 8": the band under the buttons; its "R" alone.
                const HitBox play = replayButtonBox(static_cast<int>(ReplayButton::playFromHere));
                const float u = layoutState.uiScale;
                const Pixels band = pixelsOf({play.left, play.left + 252 * u, play.bottom - 30 * u, play.bottom - 4 * u});
                const TextInk status = textInk(image, band, band.x0, band.x0 + static_cast<int>(14 * u));
                EXPECT_GE(status.bestContrast, 4.5) << what << ", the status";
                EXPECT_GE(status.height(), capitalsAtLeast()) << what << ", the status's R";
            }
        }
    }
}

TEST_F(ReplayPanelsTest, TheChooserIsLegibleAndCoversNoWindow) {
    for (const Size& s : sizes) {
        show(s.width, s.height);
        appState.replaying = 0;
        ReplayState& r = replayState;
        r.chooserShown = 1;
        r.hoverRow = 1;  // rows 0, 1 and 2: plain, under the pointer, striped
        for (int n = 40000; n > 40000 - 20; --n) {
            PgnSummary game;
            game.number = n;
            game.date = "2026.01.01";
            game.white = "H";
            game.black = "Other";
            r.games.push_back(game);
        }
        const Image image = draw(0x404040);
        const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height);
        // The card ends left of the information windows (their left edge at 766 bar units).
        const HitBox card = replayCardBox();
        const float windowsLeft = layoutState.menuBarLeft + (766 + layoutState.rightShift) * layoutState.uiScale;
        EXPECT_LT(card.right, windowsLeft) << what;
        EXPECT_GE(card.left, 0) << what;
        // Each row's White, a lone "H", and the first row's whole five-digit number.
        for (int row = 0; row < 3; ++row) {
            const Pixels box = pixelsOf(replayRowBox(row));
            const int whiteLeft = static_cast<int>(cardToScreen({-142, 0, -120, 0}).left);
            const TextInk h = textInk(image, box, whiteLeft, whiteLeft + static_cast<int>(14 * layoutState.uiScale));
            EXPECT_GE(h.height(), capitalsAtLeast()) << what << ", row " << row;
            EXPECT_GE(h.bestContrast, 4.5) << what << ", row " << row;
        }
        // The close button's text and the captions over the rows (their "N").
        const Pixels close = pixelsOf(replayCloseBox());
        EXPECT_GE(textInk(image, close, close.x0, close.x1).bestContrast, 4.5) << what;
        const HitBox captions = cardToScreen({-344, 30, -320, 6});
        const TextInk n = textInk(image, pixelsOf(captions), 0, image.width);
        EXPECT_GE(n.bestContrast, 4.5) << what << ", the captions";
        EXPECT_GE(n.height(), capitalsAtLeast()) << what << ", the captions";
    }
}

TEST_F(ReplayPanelsTest, TheGraphShowsBothSidesAreasAndTheMoveShown) {
    show(1024, 768);
    AnalysisState& a = analysisState;
    a.graphShown = 1;
    // Nine positions: level, then White far ahead (beyond the clamp), then mated... by White.
    a.graphHeight = {0, 0, 0, 0, 0.5f, 1, 1, 1, 1};
    a.evalKnown.assign(9, 1);
    a.mark = {0, 0, 0, 0, 0, 3, 0, 0, 0};
    replayState.plyShown = 2;
    const Image image = draw(0x202020);
    const HitBox g = barToScreen(replayGraphRect(frameRecord.overlay), frameRecord.overlay);
    const float w = g.right - g.left, h = g.top - g.bottom;
    auto at = [&](float fx, float fy) { return luminance(image.at(static_cast<int>(g.left + w * fx), static_cast<int>(g.bottom + h * fy))); };
    // Early on the curve is at the middle: light below, dark above.
    EXPECT_GT(at(0.1f, 0.25f), 0.7);
    EXPECT_LT(at(0.1f, 0.75f), 0.1);
    // At the end White's area fills the panel to its top.
    EXPECT_GT(at(0.95f, 0.9f), 0.7);
    // The move shown (2 of 8: a quarter of the way) is drawn across the panel in its own colour.
    const uint8_t* bar = image.at(static_cast<int>(g.left + w * 0.25f), static_cast<int>(g.bottom + h * 0.75f));
    EXPECT_GT(bar[0], bar[2] + 80) << int(bar[0]) << "," << int(bar[1]) << "," << int(bar[2]);
}
}  // namespace
