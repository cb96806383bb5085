#include <algorithm>

#include "art/overlay_layout.h"
#include "kit/overlay_quads.h"
#include "art/art.h"
#include "kit/pack_entries.h"
#include "kit/raster.h"

// The menu bar: the bar with its shadow and the two status wells, the title buttons, the
// menu item panels and the hovered-item highlight. The game prints every title, item and
// status label over these in dark letters, so all of them are light.
namespace {

PictureMap mapOf(const OverlayRect& r, int w, int h) { return {r.x0, r.y0, r.x1, r.y1, w, h}; }

// The bar's face, top to bottom; the title buttons blend into it.
const Colour barTop = rgb255(250, 251, 253), barBottom = rgb255(212, 218, 230);

void addTitleBar(std::vector<PackSource>& entries) {
    const PictureMap m = mapOf(titleBarRect, 1024, 32);
    Canvas c(m.w, m.h);
    Coverage all(m.w, m.h, 1.0f);
    paintVerticalGradient(c, all, barTop, barBottom, m.py(titleBarRect.y0), m.py(titleBarRect.y1));
    // A bright top line and a dark bottom edge.
    paint(c, roundedRect(m.w, m.h, 0, 0, 1024, 1, 0), rgb255(255, 255, 255));
    paint(c, roundedRect(m.w, m.h, 0, 30.5f, 1024, 32, 0), rgb255(128, 138, 160));
    for (const OverlayRect& well : {statusWellWhite, statusWellBlack}) {
        const Coverage body = roundedRectUnits(m, well.x0, well.y0, well.x1, well.y1, 5);
        paintVerticalGradient(c, body, rgb255(226, 230, 238), rgb255(242, 244, 248), m.py(well.y0), m.py(well.y1));
        paint(c, outline(body, 1.2f), rgb255(160, 168, 186));
    }
    addBmp(entries, "TitleBar.bmp", toImage(c));
    addBmp(entries, "TitleBarMask.bmp", maskImage(all));
    addModel(entries, "TitleBar.ms3d", overlayQuad(titleBarRect, "TitleBar.bmp", "TitleBarMask.bmp", m.w, m.h));

    // The shadow is drawn 5 units lower than the bar; only its lower part shows.
    const PictureMap s = mapOf(titleBarShadowRect, 1024, 64);
    Coverage shade(s.w, s.h);
    for (int y = 0; y < s.h; ++y) {
        const float below = float(y) + 0.5f - 27.0f;   // picture rows under the bar's bottom edge
        const float v = below <= 0 ? 0.35f : 0.35f * std::max(0.0f, 1.0f - below / 14.0f) * std::max(0.0f, 1.0f - below / 14.0f);
        for (int x = 0; x < s.w; ++x) shade.at(x, y) = v;
    }
    addBmp(entries, "TitleBarShadowMask.bmp", maskImage(shade));
    addModel(entries, "TitleBarShadow.ms3d", overlayQuad(titleBarShadowRect, overlayBlackTexture, "TitleBarShadowMask.bmp", s.w, s.h));
}

// Coverage rising from 0 at y0 to 1 at y1 (model units, y0 above y1), inside the shape.
Coverage rampDown(const PictureMap& m, const Coverage& shape, float y0, float y1) {
    Coverage c(m.w, m.h);
    for (int y = 0; y < m.h; ++y) {
        const float v = std::clamp((float(y) + 0.5f - m.py(y0)) / (m.py(y1) - m.py(y0)), 0.0f, 1.0f);
        for (int x = 0; x < m.w; ++x) c.at(x, y) = v * shape.at(x, y);
    }
    return c;
}

void addTitleButtons(std::vector<PackSource>& entries) {
    const PictureMap m = mapOf(titleButtonRect, 128, 32);
    const OverlayRect b = titleButtonBody;
    const Coverage body = roundedRectUnits(m, b.x0, b.y0, b.x1, b.y1, 5);
    const Coverage rim = outline(body, 1.2f);
    // The lower part turns into the bar's own face, so the button has no bottom edge: titles
    // are printed at a fixed fraction of the screen height, and on a 4:3 screen their
    // baselines come down to the button's bottom, where an edge would cut through the letters.
    const Coverage dissolve = rampDown(m, body, b.y1 + 7, b.y1 + 1);
    Canvas normal(m.w, m.h), highlight(m.w, m.h);
    paintVerticalGradient(normal, body, rgb255(246, 248, 251), rgb255(222, 228, 238), m.py(b.y0), m.py(b.y1));
    paint(normal, rim, rgb255(165, 174, 194));
    paintVerticalGradient(highlight, body, rgb255(255, 248, 226), rgb255(250, 218, 140), m.py(b.y0), m.py(b.y1));
    paint(highlight, rim, rgb255(196, 146, 52));
    for (Canvas* c : {&normal, &highlight}) {
        paintVerticalGradient(*c, dissolve, barTop, barBottom, m.py(titleBarRect.y0), m.py(titleBarRect.y1));
    }
    addBmp(entries, "TitleButtonGame.bmp", premultipliedImage(normal, body));
    addBmp(entries, "TitleButtonGameHighlight.bmp", premultipliedImage(highlight, body));
    addBmp(entries, "TitleButtonGameMask.bmp", maskImage(body));
    addModel(entries, "TitleButtonGame.ms3d", overlayQuad(titleButtonRect, "TitleButtonGame.bmp", "TitleButtonGameMask.bmp", m.w, m.h));
    addModel(entries, "TitleButtonGameHighlight.ms3d",
             overlayQuad(titleButtonRect, "TitleButtonGameHighlight.bmp", "TitleButtonGameMask.bmp", m.w, m.h));
}

void addMenuPanels(std::vector<PackSource>& entries) {
    const PictureMap m = mapOf(menuItemRect, 256, 32);
    const OverlayRect b = menuItemBody;
    const Coverage body = roundedRectUnits(m, b.x0, b.y0, b.x1, b.y1, 0);
    // Shadow to the right and below. Items are drawn 26 units apart, so the right strip
    // covers exactly 26 rows and the strips of stacked items meet without overlapping (each
    // shadow multiplies the frame); the strip below shows only under the last item.
    Coverage shadow(m.w, m.h);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float v = 0;
            if (fx > 250 && fy > 3 && fy < 29) v = 0.3f * (1.0f - (fx - 250) / 6.0f);
            if (fy > 28 && fx > 3 && fx < 250) v = 0.3f * (1.0f - (fy - 28) / 4.0f) * std::min(1.0f, (fx - 3) / 4.0f);
            shadow.at(x, y) = v;
        }
    }
    for (int first = 1; first >= 0; --first) {
        Canvas c(m.w, m.h);
        paint(c, body, rgb255(251, 251, 253));
        // Side borders for every item, a top border for the first; the last item's bottom
        // edge is its shadow.
        paint(c, roundedRect(m.w, m.h, 0, 0, 1.2f, 28, 0), rgb255(150, 158, 178));
        paint(c, roundedRect(m.w, m.h, 248.8f, 0, 250, 28, 0), rgb255(150, 158, 178));
        if (first) paint(c, roundedRect(m.w, m.h, 0, 0, 250, 1.2f, 0), rgb255(150, 158, 178));
        const std::string n = first ? "1" : "2";
        addBmp(entries, "TitleBarMenu" + n + ".bmp", premultipliedImage(c, body));
        addBmp(entries, "TitleBarMenuShadow" + n + ".bmp", maskImage(body, &shadow));
    }
    addModel(entries, "TitleBarMenu.ms3d", overlayQuad(menuItemRect, "TitleBarMenu1.bmp", "TitleBarMenuShadow1.bmp", m.w, m.h));

    // The hovered item is tinted: the alpha map multiplies the item by a light blue and the
    // texture adds nothing, so the item's text stays readable.
    const PictureMap h = mapOf(menuHighlightRect, 256, 32);
    const Coverage band = roundedRect(h.w, h.h, 3, 2, 246, 24, 4);
    Canvas tint(h.w, h.h, {1, 1, 1});
    paint(tint, band, rgb255(196, 214, 250));
    addBmp(entries, "TitleBarMenuHighlightMask.bmp", toImage(tint));
    addModel(entries, "TitleBarMenuHighlight.ms3d",
             overlayQuad(menuHighlightRect, overlayBlackTexture, "TitleBarMenuHighlightMask.bmp", h.w, h.h));
}

}  // namespace

void addMenuBarAssets(std::vector<PackSource>& entries) {
    addBmp(entries, overlayBlackTexture, RgbImage(8, 8));
    addTitleBar(entries);
    addTitleButtons(entries);
    addMenuPanels(entries);
}
