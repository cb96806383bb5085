#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "formats/bmp_writer.h"

// The one colour type of the generator: red, green and blue as floats.
//
// Two scales are in use, each with its own conversion to bytes. The overlay painter
// (kit/raster) works in 0..1 and rgb255() makes such a colour from bytes; the procedural
// board, piece and marker textures work in 0..255 and are stored with putPixel255(). The
// pack's bytes depend on the rounding of each, so neither is rewritten in the other's scale.
struct Colour {
    float r = 0, g = 0, b = 0;
};

inline Colour rgb255(int r, int g, int b) { return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f}; }

inline Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Colour scaled(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// A colour in the 0..255 scale, rounded and clamped into the picture.
inline void putPixel255(RgbImage& image, int x, int y, Colour c) {
    uint8_t* p = image.pixel(x, y);
    p[0] = uint8_t(std::clamp(std::lround(c.r), 0L, 255L));
    p[1] = uint8_t(std::clamp(std::lround(c.g), 0L, 255L));
    p[2] = uint8_t(std::clamp(std::lround(c.b), 0L, 255L));
}

// A w × h picture painted pixel by pixel from colourAt(x, y), in the 0..255 scale.
template <class ColourAt>
RgbImage picture255(int w, int h, ColourAt colourAt) {
    RgbImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) putPixel255(image, x, y, colourAt(x, y));
    }
    return image;
}
