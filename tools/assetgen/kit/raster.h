#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/bmp_writer.h"
#include "kit/colour.h"

// Painting helpers for the 2D assets. Pictures are painted in floating point (0..1 per
// channel) with anti-aliased shapes, then stored as 24-bit BMPs.

// A coverage map: 0 outside a shape, 1 inside, fractions on anti-aliased edges.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<float> a;

    Coverage() = default;
    Coverage(int w, int h, float value = 0.0f) : width(w), height(h), a(size_t(w) * size_t(h), value) {}
    float& at(int x, int y) { return a[size_t(y) * size_t(width) + size_t(x)]; }
    float at(int x, int y) const { return a[size_t(y) * size_t(width) + size_t(x)]; }
    // 0 outside the map.
    float sample(int x, int y) const;
};

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Colour> px;

    Canvas() = default;
    Canvas(int w, int h, Colour fill = {}) : width(w), height(h), px(size_t(w) * size_t(h), fill) {}
    Colour& at(int x, int y) { return px[size_t(y) * size_t(width) + size_t(x)]; }
    const Colour& at(int x, int y) const { return px[size_t(y) * size_t(width) + size_t(x)]; }
};

// Shapes, in pixel coordinates of the map (x right, y down; pixel centres at +0.5).
// Rounded rectangle from (x0, y0) to (x1, y1) with corner radius r.
Coverage roundedRect(int w, int h, float x0, float y0, float x1, float y1, float r);
Coverage disc(int w, int h, float cx, float cy, float radius);
// A closed polygon, filled with the non-zero rule, 4 × 4 samples per pixel.
Coverage polygon(int w, int h, const std::vector<float>& xy);

// Combinations of coverage maps (same size).
Coverage unionOf(const Coverage& a, const Coverage& b);
Coverage subtract(const Coverage& a, const Coverage& b);
Coverage intersect(const Coverage& a, const Coverage& b);
Coverage scaled(const Coverage& a, float factor);
Coverage shifted(const Coverage& a, int dx, int dy);
Coverage blurred(const Coverage& a, float radius);
// The ring of a shape: a minus a shrunk by the given width.
Coverage outline(const Coverage& a, float width);
// Fills the regions that cannot be reached from the border through pixels below 0.5.
Coverage filledHoles(const Coverage& a);

// Painting on a canvas: blends colour over the canvas by coverage (times opacity).
void paint(Canvas& c, const Coverage& shape, Colour colour, float opacity = 1.0f);
// Vertical gradient from top colour to bottom colour over rows y0..y1, inside the shape.
void paintVerticalGradient(Canvas& c, const Coverage& shape, Colour top, Colour bottom, float y0, float y1);

RgbImage toImage(const Canvas& c);
// Half the width and height (both even), each pixel the rounded mean of a 2 x 2 block: a
// picture painted finer than it is stored keeps its detail filtered instead of aliased.
RgbImage halved(const RgbImage& image);
// The alpha map that keeps the frame where the coverage is 0 and hides it where it is 1,
// optionally darkening outside the shape by a shadow map (0..1 darkness).
RgbImage maskImage(const Coverage& opacity, const Coverage* shadow = nullptr);
// The texture of a masked picture: colour times opacity, black where the frame shows.
RgbImage premultipliedImage(const Canvas& c, const Coverage& opacity);

// Maps a rectangle of model units onto a picture of w × h pixels (y down in the picture).
struct PictureMap {
    float x0, y0, x1, y1;
    int w, h;
    float px(float x) const { return (x - x0) * float(w) / (x1 - x0); }
    float py(float y) const { return (y0 - y) * float(h) / (y0 - y1); }
    float unitsX() const { return float(w) / (x1 - x0); }   // pixels per unit
};

// A rounded rectangle given in model units.
Coverage roundedRectUnits(const PictureMap& m, float x0, float y0, float x1, float y1, float radiusUnits);

// Halves the size with a 2 × 2 box filter (shapes are drawn at twice the size for smooth
// edges on thin lines).
Coverage downsampled(const Coverage& a);
