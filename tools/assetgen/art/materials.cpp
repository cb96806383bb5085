#include "art/materials.h"

#include "art/board_labels.h"

#include <algorithm>
#include <cmath>

namespace {

struct Colour {
    float r, g, b;
};
Colour mix(Colour a, Colour b, float k) { return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k}; }
Colour scale(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }

void put(RgbImage& img, int x, int y, Colour c) {
    uint8_t* p = img.pixel(x, y);
    p[0] = uint8_t(std::clamp(std::lround(c.r), 0L, 255L));
    p[1] = uint8_t(std::clamp(std::lround(c.g), 0L, 255L));
    p[2] = uint8_t(std::clamp(std::lround(c.b), 0L, 255L));
}

float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

uint32_t hash3(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float unitHash(int x, int y, uint32_t seed) { return float(hash3(x, y, seed) >> 8) / 16777216.0f; }

constexpr float pi = 3.14159265358979f;

// --- materials as functions of a position in pixels -------------------------------------

// Wood with its grain along x: growth rings bent by noise, fine pores across them.
Colour wood(float x, float y, Colour light, Colour dark, float ringsPerPixel, uint32_t seed, int periodX = 0,
            int periodY = 0) {
    float bend = fractalNoise(x / 256.0f, y / 64.0f, 4, periodX, periodY, seed);
    float g = y * ringsPerPixel + bend * 6.0f;
    float ring = g - std::floor(g);
    float band = smoothstep(0.0f, 0.25f, ring) * (1 - smoothstep(0.55f, 1.0f, ring));
    float pores = fractalNoise(x / 24.0f, y / 1.5f, 2, periodX ? periodX * 10 : 0, periodY ? periodY * 40 : 0, seed + 7);
    float k = 0.55f * band + 0.3f * pores + 0.15f * fractalNoise(x / 96.0f, y / 96.0f, 3, 0, 0, seed + 3);
    return mix(light, dark, std::clamp(k, 0.0f, 1.0f));
}

// Marble: a base stone with soft clouds and veins where a turbulent wave crosses zero.
Colour marble(float phase, float cloud, Colour base, Colour vein, float veinStrength) {
    float s = std::fabs(std::sin(phase));
    float v = 1 - smoothstep(0.0f, 0.16f, s);
    float v2 = 1 - smoothstep(0.0f, 0.45f, s);
    Colour c = mix(scale(base, 0.93f + 0.1f * cloud), vein, 0.25f * v2 * veinStrength);
    return mix(c, vein, v * veinStrength);
}

Colour canvasWeave(float x, float y, Colour c, uint32_t seed) {
    float weave = std::sin(x * 2 * pi / 4) * std::sin(y * 2 * pi / 4);
    float thread = fractalNoise(x / 3.0f, y / 40.0f, 2, 0, 0, seed) - 0.5f;
    float stain = fractalNoise(x / 160.0f, y / 160.0f, 3, 0, 0, seed + 1) - 0.5f;
    return scale(c, 1 + 0.035f * weave + 0.05f * thread + 0.06f * stain);
}

Colour brushed(float x, float y, Colour c, uint32_t seed, int periodX = 0, int periodY = 0) {
    float streak = fractalNoise(x / 64.0f, y / 0.9f, 3, periodX, periodY ? periodY * 70 : 0, seed) - 0.5f;
    float sheen = fractalNoise(x / 200.0f, y / 200.0f, 2, periodX, periodY, seed + 5) - 0.5f;
    return scale(c, 1 + 0.16f * streak + 0.1f * sheen);
}

// --- the board ----------------------------------------------------------------------------

struct BoardStyle {
    Colour light, dark, frame, inlay;
};

const BoardStyle boardStyles[boardStyleCount] = {
    {{236, 228, 205}, {62, 112, 82}, {226, 218, 194}, {62, 112, 82}},     // canvas
    {{224, 186, 132}, {110, 68, 38}, {88, 46, 26}, {230, 200, 150}},      // wood
    {{232, 230, 224}, {96, 112, 104}, {58, 62, 64}, {204, 186, 132}},     // marble
    {{234, 206, 142}, {122, 44, 30}, {92, 32, 22}, {234, 206, 142}},      // rosewood and boxwood
    {{240, 240, 236}, {30, 30, 33}, {26, 26, 28}, {236, 236, 232}},       // black and white marble
    {{192, 196, 200}, {70, 80, 94}, {108, 112, 118}, {222, 224, 228}},    // steel
};

Colour fieldColour(int style, int c, int r, float u, float v, float x, float y) {
    const BoardStyle& st = boardStyles[style];
    bool light = (c + r) % 2 == 0;
    uint32_t seed = uint32_t(1000 + style * 100 + r * 8 + c);
    Colour base = light ? st.light : st.dark;
    switch (style) {
    case 0:
        return canvasWeave(x, y, base, uint32_t(style));
    case 1:
    case 3: {
        // Each square a separate piece of veneer, the grain turned on alternate squares.
        bool alongX = light;
        float gx = alongX ? u : v, gy = alongX ? v : u;
        Colour d = scale(base, style == 3 && !light ? 0.55f : 0.72f);
        Colour w = wood(gx + 37.0f * float(c), gy + 53.0f * float(r), base, d, style == 3 ? 0.09f : 0.06f, seed);
        float seam = std::min(std::min(u, v), std::min(float(boardSquarePixels) - 1 - u, float(boardSquarePixels) - 1 - v));
        return seam < 1 ? scale(w, 0.8f) : w;
    }
    case 2:
    case 4: {
        float cloud = fractalNoise(x / 90.0f, y / 90.0f, 4, 0, 0, seed);
        float turb = fractalNoise(x / 70.0f, y / 70.0f, 5, 0, 0, seed + 11);
        float phase = (x * 0.011f + y * 0.006f) * pi + turb * 7.0f;
        Colour vein = light ? Colour{120, 124, 122} : (style == 4 ? Colour{210, 210, 206} : Colour{196, 204, 196});
        return marble(phase, cloud, base, vein, light ? 0.5f : 0.7f);
    }
    default: {
        // Brushed in a different direction on each colour.
        return light ? brushed(u + 131.0f * float(c), v + 71.0f * float(r), base, seed)
                     : brushed(v + 131.0f * float(c), u + 71.0f * float(r), base, seed);
    }
    }
}

Colour frameColour(int style, float along, float across, float x, float y) {
    const BoardStyle& st = boardStyles[style];
    const float w = float(boardFramePixels);
    Colour c;
    switch (style) {
    case 0:
        c = canvasWeave(x, y, st.frame, 9);
        break;
    case 1:
    case 3:
        c = wood(along, across + 300.0f, st.frame, scale(st.frame, 0.6f), 0.05f, uint32_t(40 + style));
        break;
    case 2:
    case 4: {
        float cloud = fractalNoise(x / 90.0f, y / 90.0f, 4, 0, 0, 77);
        float turb = fractalNoise(x / 60.0f, y / 60.0f, 5, 0, 0, 78);
        c = marble((x * 0.008f - y * 0.01f) * pi + turb * 7.0f, cloud, st.frame, Colour{150, 150, 146}, 0.6f);
        break;
    }
    default:
        c = brushed(along, across, st.frame, 91);
        break;
    }
    // An inlaid line next to the field and a rounded outer edge.
    if (across >= w - 11 && across < w - 7) c = mix(c, st.inlay, 0.85f);
    if (across >= w - 2) c = scale(c, 0.75f);
    if (across < 4) c = scale(c, 0.8f + 0.05f * across);
    return c;
}

}  // namespace

float latticeNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - float(xi), fy = y - float(yi);
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    int x0 = wrap(xi, periodX), x1 = wrap(xi + 1, periodX), y0 = wrap(yi, periodY), y1 = wrap(yi + 1, periodY);
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = unitHash(x0, y0, seed), b = unitHash(x1, y0, seed), c = unitHash(x0, y1, seed), d = unitHash(x1, y1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fractalNoise(float x, float y, int octaves, int periodX, int periodY, uint32_t seed) {
    float sum = 0, amp = 1, total = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * latticeNoise(x * f, y * f, periodX * int(f), periodY * int(f), seed + uint32_t(o) * 101u);
        total += amp;
        amp *= 0.5f;
        f *= 2;
    }
    return sum / total;
}

RgbImage boardTexture(int style) {
    const int n = boardTextureSize, fw = boardFramePixels;
    RgbImage img(n, n);
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            float x = float(px) + 0.5f, y = float(py) + 0.5f;
            if (px >= fw && px < n - fw && py >= fw && py < n - fw) {
                int c = (px - fw) / boardSquarePixels, r = (py - fw) / boardSquarePixels;
                float u = float((px - fw) % boardSquarePixels), v = float((py - fw) % boardSquarePixels);
                put(img, px, py, fieldColour(style, c, r, u, v, x, y));
            } else {
                // Mitred corners: each frame pixel belongs to the nearest outer edge.
                int dTop = py, dBottom = n - 1 - py, dLeft = px, dRight = n - 1 - px;
                int across = std::min(std::min(dTop, dBottom), std::min(dLeft, dRight));
                bool horizontal = across == dTop || across == dBottom;
                float along = horizontal ? x : y;
                put(img, px, py, frameColour(style, along, float(across), x, y));
            }
        }
    }
    const Colour& ink = boardStyles[style].inlay;
    addBoardLabels(img, uint8_t(ink.r), uint8_t(ink.g), uint8_t(ink.b));
    return img;
}

RgbImage pieceTexture(int set, int side) {
    const int n = pieceTextureSize;
    RgbImage img(n, n);
    bool light = side == 1;
    uint32_t seed = uint32_t(500 + set * 10 + side);
    // Lattice periods divide the picture so that the texture wraps around the piece.
    const int P = 8;
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            float x = float(px) * P / n, y = float(py) * P / n;
            Colour c{};
            switch (set) {
            case 0: {  // plastic: an even colour with a faint mottle
                Colour base = light ? Colour{238, 232, 214} : Colour{44, 42, 46};
                c = scale(base, 0.97f + 0.06f * fractalNoise(x, y, 3, P, P, seed));
                break;
            }
            case 1:    // classic: boxwood and ebonised wood, the grain running up the piece
            case 5: {  // rosewood set: pale maple and dark red rosewood
                Colour a, b;
                if (set == 1) {
                    a = light ? Colour{232, 204, 150} : Colour{58, 38, 28};
                    b = light ? Colour{206, 170, 110} : Colour{30, 20, 16};
                } else {
                    a = light ? Colour{240, 214, 160} : Colour{112, 46, 32};
                    b = light ? Colour{214, 172, 108} : Colour{56, 20, 14};
                }
                float bend = fractalNoise(x, y * 0.5f, 4, P, P / 2, seed);
                float g = x * (set == 1 ? 2.0f : 3.0f) + bend * 3.0f;  // whole rings per wrap
                float ring = g - std::floor(g);
                float band = smoothstep(0.0f, 0.3f, ring) * (1 - smoothstep(0.5f, 1.0f, ring));
                float pores = fractalNoise(x * 8, y, 2, P * 8, P, seed + 1);
                c = mix(a, b, std::clamp(0.6f * band + 0.4f * pores * (set == 5 ? 1.0f : 0.6f), 0.0f, 1.0f));
                break;
            }
            case 2:    // marble
            case 3: {  // green marble
                float turb = fractalNoise(x, y, 5, P, P, seed);
                float cloud = fractalNoise(x * 0.5f, y * 0.5f, 3, P / 2, P / 2, seed + 2);
                float phase = (x * 2.0f / P + y * 1.0f / P) * 2 * pi + turb * 6.0f;  // whole waves per wrap
                Colour base, vein;
                if (set == 2) {
                    base = light ? Colour{236, 234, 228} : Colour{38, 38, 42};
                    vein = light ? Colour{128, 130, 134} : Colour{200, 200, 196};
                } else {
                    base = light ? Colour{176, 212, 186} : Colour{22, 76, 50};
                    vein = light ? Colour{238, 246, 238} : Colour{120, 180, 140};
                }
                c = marble(phase, cloud, base, vein, 0.75f);
                break;
            }
            default: {  // steel, brushed around the piece
                Colour base = light ? Colour{210, 214, 220} : Colour{52, 56, 66};
                float streak = fractalNoise(x * 0.5f, y * 24, 3, P / 2, P * 24, seed) - 0.5f;
                float sheen = std::sin(float(px) * 2 * pi / n * 2) * 0.5f;
                c = scale(base, 1 + 0.14f * streak + 0.08f * sheen);
                break;
            }
            }
            put(img, px, py, c);
        }
    }
    return img;
}
