#include <iterator>
#include <string>

#include "art/overlay_layout.h"
#include "kit/overlay_quads.h"
#include "art/art.h"
#include "kit/pack_entries.h"
#include "kit/raster.h"

// The information windows: clock, captured pieces, move list and the bottom piece that
// closes the stack, their shadows, and the captured-piece icons. All four windows share one
// quad; each picture fills the top of it and leaves the rest transparent.
namespace {

const Colour borderColour = rgb255(120, 128, 150);

const PictureMap windowMap{infoWindowRect.x0, infoWindowRect.y0, infoWindowRect.x1, infoWindowRect.y1, 256, 128};

// Window shape in picture pixels (1 unit = 1 pixel): height in units from the top.
Coverage windowBody(float height, bool roundTop, bool roundBottom) {
    const PictureMap& m = windowMap;
    Coverage body = roundedRect(m.w, m.h, 0.5f, 0, 255.5f, height, 6);
    if (!roundTop) body = unionOf(body, roundedRect(m.w, m.h, 0.5f, 0, 255.5f, height * 0.5f, 0));
    if (!roundBottom) body = unionOf(body, roundedRect(m.w, m.h, 0.5f, height * 0.5f, 255.5f, height, 0));
    return body;
}

struct WindowPicture {
    Canvas colour;
    Coverage body;
};

WindowPicture frame(float height, bool roundTop, bool roundBottom) {
    WindowPicture w{Canvas(windowMap.w, windowMap.h), windowBody(height, roundTop, roundBottom)};
    paintVerticalGradient(w.colour, w.body, rgb255(248, 247, 243), rgb255(234, 233, 228), 0, height);
    // Side borders; windows stack, so only the stack's ends get top and bottom borders.
    paint(w.colour, roundedRect(windowMap.w, windowMap.h, 0.5f, 0, 1.8f, height, 0), borderColour);
    paint(w.colour, roundedRect(windowMap.w, windowMap.h, 254.2f, 0, 255.5f, height, 0), borderColour);
    return w;
}

// A recessed field in window pixels.
void well(WindowPicture& w, float x0, float y0, float x1, float y1) {
    const Coverage r = roundedRect(windowMap.w, windowMap.h, x0, y0, x1, y1, 4);
    paintVerticalGradient(w.colour, r, rgb255(226, 228, 222), rgb255(246, 247, 243), y0, y1);
    paint(w.colour, outline(r, 1.0f), rgb255(170, 174, 168));
}

void addWindow(std::vector<PackSource>& entries, const std::string& name, const WindowPicture& w) {
    addBmp(entries, name + ".bmp", premultipliedImage(w.colour, w.body));
    addBmp(entries, name + "Mask.bmp", maskImage(w.body));
    const Coverage shadow = scaled(blurred(w.body, 2.5f), 0.42f);
    addBmp(entries, name + "ShadowMask.bmp", maskImage(shadow));
}

// Picture x of a bar-space x.
float wx(float barX) { return windowMap.px(barX); }

// The windows with recessed fields: the first one tops the stack and gets a top border.
struct FieldedWindow {
    const char* name;
    float height;
    float fieldTop, fieldBottom;     // window pixels
    float fieldX[2][2];              // bar x of each side's field, left and right
};

const FieldedWindow fieldedWindows[] = {
    // Clock: the two times are printed at bar x 771 and 878, 0.8 text scale.
    {"ClockTime", clockWindowHeight, 5, 38, {{767, 872}, {875, 1016}}},
    // Captures: five columns of icons per side, 19.5 units apart, three rows, each side's
    // block centred in its field. Its fields line up with the moves window's below.
    {"ClockCaptures", capturesWindowHeight, 3, 95, {{781, 897}, {899, 1015}}},
    // Moves: six lines per side, white's from bar x 787, black's from 902; two equal fields.
    {"ClockMoves", movesWindowHeight, 3, 95, {{781, 897}, {899, 1015}}},
};

}  // namespace

void addInfoWindowAssets(std::vector<PackSource>& entries) {
    WindowPicture clock;
    for (size_t i = 0; i < std::size(fieldedWindows); ++i) {
        const FieldedWindow& window = fieldedWindows[i];
        const bool top = i == 0;
        WindowPicture w = frame(window.height, top, false);
        if (top) paint(w.colour, roundedRect(windowMap.w, windowMap.h, 0.5f, 0, 255.5f, 1.3f, 0), borderColour);
        for (const auto& x : window.fieldX) well(w, wx(x[0]), window.fieldTop, wx(x[1]), window.fieldBottom);
        addWindow(entries, window.name, w);
        if (top) clock = w;
    }

    WindowPicture bottom = frame(bottomPieceHeight, false, true);
    paint(bottom.colour, subtract(windowBody(bottomPieceHeight, false, true),
                                  roundedRect(windowMap.w, windowMap.h, 1.8f, -4, 254.2f, bottomPieceHeight - 1.4f, 5)),
          borderColour);
    addWindow(entries, "ClockBottom", bottom);

    // The model's own names, which the game always replaces: the clock's pictures.
    addWindow(entries, "Clock", clock);
    addModel(entries, "NewClock.ms3d", overlayQuad(infoWindowRect, "Clock.bmp", "ClockMask.bmp", windowMap.w, windowMap.h));
    addModel(entries, "NewClockShadow.ms3d", overlayQuad(infoWindowRect, overlayBlackTexture, "ClockShadowMask.bmp", windowMap.w, windowMap.h));
}
