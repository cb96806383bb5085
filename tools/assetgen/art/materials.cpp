#include "art/materials.h"

#include <algorithm>
#include <cmath>

#include "art/board_labels.h"
#include "kit/colour.h"
#include "kit/noise.h"
#include "kit/raster.h"
#include "assets/asset_names.h"

namespace {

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
    Colour c = mix(scaled(base, 0.93f + 0.1f * cloud), vein, 0.25f * v2 * veinStrength);
    return mix(c, vein, v * veinStrength);
}

Colour canvasWeave(float x, float y, Colour c, uint32_t seed) {
    float weave = std::sin(x * 2 * pi / 4) * std::sin(y * 2 * pi / 4);
    float thread = fractalNoise(x / 3.0f, y / 40.0f, 2, 0, 0, seed) - 0.5f;
    float stain = fractalNoise(x / 160.0f, y / 160.0f, 3, 0, 0, seed + 1) - 0.5f;
    return scaled(c, 1 + 0.035f * weave + 0.05f * thread + 0.06f * stain);
}

// Streaks about a texel of the stored picture wide (two layout pixels): finer ones would
// average away when the picture is halved.
Colour brushed(float x, float y, Colour c, uint32_t seed, int periodX = 0, int periodY = 0) {
    float streak = fractalNoise(x / 64.0f, y / 1.8f, 3, periodX, periodY ? periodY * 35 : 0, seed) - 0.5f;
    float sheen = fractalNoise(x / 200.0f, y / 200.0f, 2, periodX, periodY, seed + 5) - 0.5f;
    return scaled(c, 1 + 0.16f * streak + 0.1f * sheen);
}

// --- the board ----------------------------------------------------------------------------

enum class BoardSurface { Canvas, Veneer, Marble, Steel };
enum class PieceSurface { Plastic, Wood, Marble, Steel };

// One row per board variant, in the game's order. Veins are for the marble surfaces; the
// grain figures for the veneers.
struct BoardPalette {
    const char* name;
    BoardSurface surface;
    Colour light, dark, frame, inlay;
    Colour lightVein, darkVein;
    float ringsPerPixel, darkGrainShade;
};

const BoardPalette boardPalettes[boardVariantCount] = {
    {"canvas", BoardSurface::Canvas, {236, 228, 205}, {62, 112, 82}, {226, 218, 194}, {62, 112, 82}, {}, {}, 0, 0},
    {"wood", BoardSurface::Veneer, {224, 186, 132}, {110, 68, 38}, {88, 46, 26}, {230, 200, 150}, {}, {}, 0.06f, 0.72f},
    {"marble", BoardSurface::Marble, {232, 230, 224}, {96, 112, 104}, {58, 62, 64}, {204, 186, 132},
     {120, 124, 122}, {196, 204, 196}, 0, 0},
    {"rosewood and boxwood", BoardSurface::Veneer, {234, 206, 142}, {122, 44, 30}, {92, 32, 22}, {234, 206, 142}, {}, {},
     0.09f, 0.55f},
    {"black and white marble", BoardSurface::Marble, {240, 240, 236}, {30, 30, 33}, {26, 26, 28}, {236, 236, 232},
     {120, 124, 122}, {210, 210, 206}, 0, 0},
    {"steel", BoardSurface::Steel, {192, 196, 200}, {70, 80, 94}, {108, 112, 118}, {222, 224, 228}, {}, {}, 0, 0},
};

const Colour frameVein{150, 150, 146};

Colour fieldColour(int style, int c, int r, float u, float v, float x, float y) {
    const BoardPalette& st = boardPalettes[style];
    bool light = (c + r) % 2 == 0;
    uint32_t seed = uint32_t(1000 + style * 100 + r * 8 + c);
    Colour base = light ? st.light : st.dark;
    switch (st.surface) {
    case BoardSurface::Canvas:
        return canvasWeave(x, y, base, uint32_t(style));
    case BoardSurface::Veneer: {
        // Each square a separate piece of veneer, the grain turned on alternate squares.
        bool alongX = light;
        float gx = alongX ? u : v, gy = alongX ? v : u;
        Colour d = scaled(base, light ? 0.72f : st.darkGrainShade);
        Colour w = wood(gx + 37.0f * float(c), gy + 53.0f * float(r), base, d, st.ringsPerPixel, seed);
        float seam = std::min(std::min(u, v), std::min(float(boardSquarePixels) - 1 - u, float(boardSquarePixels) - 1 - v));
        return seam < 1 ? scaled(w, 0.8f) : w;
    }
    case BoardSurface::Marble: {
        float cloud = fractalNoise(x / 90.0f, y / 90.0f, 4, 0, 0, seed);
        float turb = fractalNoise(x / 70.0f, y / 70.0f, 5, 0, 0, seed + 11);
        float phase = (x * 0.011f + y * 0.006f) * pi + turb * 7.0f;
        return marble(phase, cloud, base, light ? st.lightVein : st.darkVein, light ? 0.5f : 0.7f);
    }
    case BoardSurface::Steel:
        // Brushed in a different direction on each colour.
        return light ? brushed(u + 131.0f * float(c), v + 71.0f * float(r), base, seed)
                     : brushed(v + 131.0f * float(c), u + 71.0f * float(r), base, seed);
    }
    return base;
}

Colour frameColour(int style, float along, float across, float x, float y) {
    const BoardPalette& st = boardPalettes[style];
    const float w = float(boardFramePixels);
    Colour c;
    switch (st.surface) {
    case BoardSurface::Canvas:
        c = canvasWeave(x, y, st.frame, 9);
        break;
    case BoardSurface::Veneer:
        c = wood(along, across + 300.0f, st.frame, scaled(st.frame, 0.6f), 0.05f, uint32_t(40 + style));
        break;
    case BoardSurface::Marble: {
        float cloud = fractalNoise(x / 90.0f, y / 90.0f, 4, 0, 0, 77);
        float turb = fractalNoise(x / 60.0f, y / 60.0f, 5, 0, 0, 78);
        c = marble((x * 0.008f - y * 0.01f) * pi + turb * 7.0f, cloud, st.frame, frameVein, 0.6f);
        break;
    }
    case BoardSurface::Steel:
        c = brushed(along, across, st.frame, 91);
        break;
    }
    // An inlaid line next to the field and a rounded outer edge.
    if (across >= w - 11 && across < w - 7) c = mix(c, st.inlay, 0.85f);
    if (across >= w - 2) c = scaled(c, 0.75f);
    if (across < 4) c = scaled(c, 0.8f + 0.05f * across);
    return c;
}

// --- the pieces ---------------------------------------------------------------------------

// One row per piece set, in the game's order: the light and the dark side's colour and its
// accent (the darker grain of wood, the veins of marble). The grain figures are for wood.
struct PieceSetPalette {
    const char* name;
    PieceSurface surface;
    Colour light, lightAccent, dark, darkAccent;
    float ringsPerWrap, poreStrength;
};

const PieceSetPalette pieceSetPalettes[pieceSetCount] = {
    {"plastic", PieceSurface::Plastic, {238, 232, 214}, {}, {44, 42, 46}, {}, 0, 0},
    {"classic", PieceSurface::Wood, {232, 204, 150}, {206, 170, 110}, {58, 38, 28}, {30, 20, 16}, 2.0f, 0.6f},
    {"marble", PieceSurface::Marble, {236, 234, 228}, {128, 130, 134}, {38, 38, 42}, {200, 200, 196}, 0, 0},
    {"green marble", PieceSurface::Marble, {176, 212, 186}, {238, 246, 238}, {22, 76, 50}, {120, 180, 140}, 0, 0},
    {"steel", PieceSurface::Steel, {210, 214, 220}, {}, {52, 56, 66}, {}, 0, 0},
    {"rosewood", PieceSurface::Wood, {240, 214, 160}, {214, 172, 108}, {112, 46, 32}, {56, 20, 14}, 3.0f, 1.0f},
};

}  // namespace

RgbImage boardTexture(int style) {
    const int n = boardLayoutSize, fw = boardFramePixels;
    RgbImage img(n, n);
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            float x = float(px) + 0.5f, y = float(py) + 0.5f;
            if (px >= fw && px < n - fw && py >= fw && py < n - fw) {
                int c = (px - fw) / boardSquarePixels, r = (py - fw) / boardSquarePixels;
                float u = float((px - fw) % boardSquarePixels), v = float((py - fw) % boardSquarePixels);
                putPixel255(img, px, py, fieldColour(style, c, r, u, v, x, y));
            } else {
                // Mitred corners: each frame pixel belongs to the nearest outer edge.
                int dTop = py, dBottom = n - 1 - py, dLeft = px, dRight = n - 1 - px;
                int across = std::min(std::min(dTop, dBottom), std::min(dLeft, dRight));
                bool horizontal = across == dTop || across == dBottom;
                float along = horizontal ? x : y;
                putPixel255(img, px, py, frameColour(style, along, float(across), x, y));
            }
        }
    }
    addBoardLabels(img, boardPalettes[style].inlay);
    return halved(img);
}

RgbImage pieceTexture(int set, int side) {
    const PieceSetPalette& palette = pieceSetPalettes[set];
    const int n = piecePaintSize;
    RgbImage img(n, n);
    bool light = side == 1;
    const Colour base = light ? palette.light : palette.dark, accent = light ? palette.lightAccent : palette.darkAccent;
    uint32_t seed = uint32_t(500 + set * 10 + side);
    // Lattice periods divide the picture so that the texture wraps around the piece.
    const int P = 8;
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            float x = float(px) * P / n, y = float(py) * P / n;
            Colour c{};
            switch (palette.surface) {
            case PieceSurface::Plastic:  // plastic: an even colour with a faint mottle
                c = scaled(base, 0.97f + 0.06f * fractalNoise(x, y, 3, P, P, seed));
                break;
            case PieceSurface::Wood: {  // wood, the grain running up the piece
                float bend = fractalNoise(x, y * 0.5f, 4, P, P / 2, seed);
                float g = x * palette.ringsPerWrap + bend * 3.0f;  // whole rings per wrap
                float ring = g - std::floor(g);
                float band = smoothstep(0.0f, 0.3f, ring) * (1 - smoothstep(0.5f, 1.0f, ring));
                float pores = fractalNoise(x * 8, y, 2, P * 8, P, seed + 1);
                c = mix(base, accent, std::clamp(0.6f * band + 0.4f * pores * palette.poreStrength, 0.0f, 1.0f));
                break;
            }
            case PieceSurface::Marble: {
                float turb = fractalNoise(x, y, 5, P, P, seed);
                float cloud = fractalNoise(x * 0.5f, y * 0.5f, 3, P / 2, P / 2, seed + 2);
                float phase = (x * 2.0f / P + y * 1.0f / P) * 2 * pi + turb * 6.0f;  // whole waves per wrap
                c = marble(phase, cloud, base, accent, 0.75f);
                break;
            }
            case PieceSurface::Steel: {  // brushed around the piece, streaks about a stored texel wide
                float streak = fractalNoise(x * 0.5f, y * 12, 3, P / 2, P * 12, seed) - 0.5f;
                float sheen = std::sin(float(px) * 2 * pi / n * 2) * 0.5f;
                c = scaled(base, 1 + 0.14f * streak + 0.08f * sheen);
                break;
            }
            }
            putPixel255(img, px, py, c);
        }
    }
    return halved(img);
}
