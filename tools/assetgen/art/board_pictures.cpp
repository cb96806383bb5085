#include <algorithm>
#include <cmath>

#include "art/board.h"
#include "kit/colour.h"
#include "kit/noise.h"

// The pictures of the board's shadow, the square markers, the background and the promotion
// panel. Colours are in the 0..255 scale; masks are greys of 0..1.
namespace {

// A grey of brightness v (0..1).
Colour grey(float v) {
    const float g = v * 255.0f;
    return {g, g, g};
}

// Distance of pixel (x, y) of an n x n picture from its nearest edge, in pixels.
float edgeDistance(int x, int y, int n) {
    float fx = float(x) + 0.5f, fy = float(y) + 0.5f, fn = float(n);
    return std::min(std::min(fx, fn - fx), std::min(fy, fn - fy));
}

// The frame's band in pixels of a 64-pixel picture: from 1.5 to 7 pixels in from the edge.
float frameCoverage(int x, int y) {
    float d = edgeDistance(x, y, 64);
    return smoothstep(0.8f, 1.8f, d) * (1 - smoothstep(6.2f, 7.2f, d));
}

}  // namespace

RgbImage boardShadowMask() {
    // The model spans +-64 units over 128 pixels; the board covers +-48. Black under the
    // board, fading to white (no change to the frame) 10 units beyond its edge.
    const int n = 128;
    return picture255(n, n, [](int x, int y) {
        float ux = std::fabs((float(x) + 0.5f) - 64.0f), uy = std::fabs((float(y) + 0.5f) - 64.0f);
        float ox = std::max(0.0f, ux - 46.0f), oy = std::max(0.0f, uy - 46.0f);
        float out = std::sqrt(ox * ox + oy * oy);
        float v = smoothstep(0.0f, 14.0f, out);
        return grey(x == 0 || y == 0 || x == n - 1 || y == n - 1 ? 1.0f : 0.18f + 0.82f * v);
    });
}

RgbImage highlightTexture() {
    // A green glow, strongest along the square's edges.
    const int n = 64;
    return picture255(n, n, [](int x, int y) {
        float d = edgeDistance(x, y, n);
        float glow = 0.35f + 0.65f * (1 - smoothstep(1.0f, 9.0f, d));
        if (d < 1.0f) glow = 0;
        return scaled(Colour{40, 150, 70}, glow);
    });
}

RgbImage highlightMask() {
    // The board shows through at 60 %, fully at the outermost pixels.
    const int n = 64;
    return picture255(n, n, [](int x, int y) { return grey(edgeDistance(x, y, n) < 1.0f ? 1.0f : 0.6f); });
}

RgbImage selectionTexture(bool done) {
    const int n = 64;
    const Colour frame = done ? Colour{70, 170, 250} : Colour{250, 200, 60};
    return picture255(n, n, [&](int x, int y) {
        float k = frameCoverage(x, y);
        // A bevel: lighter on the outer half of the band.
        float d = edgeDistance(x, y, n);
        float shade = 0.8f + 0.25f * (1 - smoothstep(2.0f, 6.0f, d));
        return scaled(scaled(frame, k), shade);
    });
}

RgbImage selectionMask() {
    return picture255(64, 64, [](int x, int y) { return grey(1 - frameCoverage(x, y)); });
}

RgbImage screenGradientTexture() {
    // Deep blue at the top of the view to a grey-blue haze at the bottom.
    const int w = 8, h = 256;
    const Colour top{16, 24, 44}, bottom{100, 116, 144};
    return picture255(w, h, [&](int, int y) {
        float k = float(y) / float(h - 1);
        float e = k * k * (3 - 2 * k);
        return mix(top, bottom, e);
    });
}

RgbImage promotionPanelTexture() {
    // Dark green baize in a gold-edged walnut frame; the lower quarter is the plinth.
    const Colour walnut{92, 52, 30}, plinthEdge{210, 170, 80}, gold{220, 180, 90}, baize{24, 78, 52};
    const int n = 256;
    return picture255(n, n, [&](int x, int y) {
        float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        bool wall = y < 192;
        float d = wall ? std::min(std::min(fx, float(n) - fx), std::min(fy, 192.0f - fy)) : 100.0f;
        float noise = fractalNoise(fx / 8.0f, fy / 8.0f, 3, 32, 32, 17) - 0.5f;
        float grain = fractalNoise(fx / 40.0f, fy / 2.0f, 3, 0, 0, 18) - 0.5f;
        if (!wall || d < 10) return !wall && y < 196 ? plinthEdge : scaled(walnut, 1 + 0.25f * grain);
        if (d < 13) return gold;
        return scaled(baize, 1 + 0.12f * noise);
    });
}
