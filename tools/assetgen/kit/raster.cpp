/*
 * Builds coverage maps from shapes, combines and filters them, blends colours through them onto a
 * canvas, and turns canvases or maps into 8-bit pictures. Shapes are measured at pixel centres or
 * sub-pixel samples, so their edges are fractions that carry through the combinations. Results are
 * new maps or images, except that the two paint functions change the canvas in place, so the later
 * call ends up on top. Maps and canvases used together must have the same size, because the loops
 * index them directly; reads that may cross the border go through sample.
 */
#include "kit/raster.h"

#include <algorithm>
#include <cmath>

float Coverage::sample(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return at(x, y);
}

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

uint8_t toByte(float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

Coverage roundedRect(int w, int h, float x0, float y0, float x1, float y1, float r) {
    Coverage out(w, h);
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    // A radius above half the shorter side is cut down to it, which gives a capsule or a circle
    // and keeps hx - r and hy - r from going negative.
    r = std::min({r, hx, hy});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Signed distance to the rounded box; one pixel of ramp across the edge.
            const float px = std::fabs(float(x) + 0.5f - cx) - (hx - r);
            const float py = std::fabs(float(y) + 0.5f - cy) - (hy - r);
            const float ox = std::max(px, 0.0f), oy = std::max(py, 0.0f);
            // The root is the distance outside the inner box (the rectangle shrunk by r), the min
            // term the negative depth inside it. With a straight edge at x = 10, pixel 9 has its
            // centre at 9.5, so d = -0.5 and coverage 1; pixel 10 has d = 0.5 and coverage 0. An
            // edge at 10.5 gives pixel 10 d = 0 and coverage 0.5.
            const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(px, py), 0.0f) - r;
            out.at(x, y) = clamp01(0.5f - d);
        }
    }
    return out;
}

Coverage disc(int w, int h, float cx, float cy, float radius) {
    Coverage out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            out.at(x, y) = clamp01(0.5f - (std::sqrt(dx * dx + dy * dy) - radius));
        }
    }
    return out;
}

Coverage polygon(int w, int h, const std::vector<float>& xy) {
    Coverage out(w, h);
    // Points are x, y pairs, and the last one joins back to the first through the modulo below. An
    // empty list leaves the map at 0.
    const size_t n = xy.size() / 2;
    const int samples = 4;
    for (int y = 0; y < h; ++y) {
        for (int sy = 0; sy < samples; ++sy) {
            const float fy = float(y) + (float(sy) + 0.5f) / samples;
            for (int x = 0; x < w; ++x) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float fx = float(x) + (float(sx) + 0.5f) / samples;
                    int winding = 0;
                    for (size_t i = 0; i < n; ++i) {
                        const float ax = xy[2 * i], ay = xy[2 * i + 1];
                        const float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
                        // The sign tells on which side of the edge the sample lies; both tests
                        // count edges crossed by a ray from the sample towards larger x. An edge
                        // includes its upper end but not its lower one, so a corner shared by two
                        // edges is not counted twice when the ray passes through it.
                        const float cross = (bx - ax) * (fy - ay) - (fx - ax) * (by - ay);
                        if (ay <= fy && by > fy && cross > 0) ++winding;
                        if (ay > fy && by <= fy && cross < 0) --winding;
                    }
                    // A sixteenth is exact in floating point, so a fully covered pixel sums to
                    // exactly 1.
                    if (winding != 0) out.at(x, y) += 1.0f / (samples * samples);
                }
            }
        }
    }
    return out;
}

namespace {

// Pixel by pixel: op(a, b).
template <class Op>
Coverage combined(const Coverage& a, const Coverage& b, Op op) {
    Coverage out = a;
    // b is read at a's indices without a check, so it must be as large as a.
    for (size_t i = 0; i < out.a.size(); ++i) out.a[i] = op(a.a[i], b.a[i]);
    return out;
}

}  // namespace

Coverage unionOf(const Coverage& a, const Coverage& b) {
    return combined(a, b, [](float x, float y) { return std::max(x, y); });
}

Coverage subtract(const Coverage& a, const Coverage& b) {
    return combined(a, b, [](float x, float y) { return clamp01(x - y); });
}

Coverage intersect(const Coverage& a, const Coverage& b) {
    return combined(a, b, [](float x, float y) { return std::min(x, y); });
}

Coverage scaled(const Coverage& a, float factor) {
    Coverage out = a;
    for (float& v : out.a) v = clamp01(v * factor);
    return out;
}

Coverage shifted(const Coverage& a, int dx, int dy) {
    Coverage out(a.width, a.height);
    for (int y = 0; y < a.height; ++y) {
        // Reading from (x - dx, y - dy) moves the shape right and down for positive offsets. The
        // strip left behind becomes 0, and what crosses the border is lost.
        for (int x = 0; x < a.width; ++x) out.at(x, y) = a.sample(x - dx, y - dy);
    }
    return out;
}

Coverage blurred(const Coverage& a, float radius) {
    if (radius <= 0) return a;
    // The Gaussian is cut off at 2.5 sigma, with radius as sigma: a radius of 2 reaches 5 pixels
    // each way, 11 weights in all.
    const int reach = int(std::ceil(radius * 2.5f));
    std::vector<float> kernel(size_t(2 * reach + 1));
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const float v = std::exp(-float(i * i) / (2.0f * radius * radius));
        kernel[size_t(i + reach)] = v;
        sum += v;
    }
    // Dividing by the sum makes up for the cut-off tails, so flat areas further than the reach
    // from an edge keep their value.
    for (float& v : kernel) v /= sum;
    // A Gaussian splits into a row pass and a column pass, which costs two short sums per pixel
    // instead of a full square of weights. The second pass must read tmp, not a.
    Coverage tmp(a.width, a.height), out(a.width, a.height);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            float acc = 0;
            // Pixels beyond the border count as 0 and the weights are not rescaled there, so a
            // shape that touches the border fades towards it.
            for (int i = -reach; i <= reach; ++i) acc += kernel[size_t(i + reach)] * a.sample(x + i, y);
            tmp.at(x, y) = acc;
        }
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            float acc = 0;
            for (int i = -reach; i <= reach; ++i) acc += kernel[size_t(i + reach)] * tmp.sample(x, y + i);
            out.at(x, y) = acc;
        }
    }
    return out;
}

Coverage outline(const Coverage& a, float width) {
    // Erosion by a blur and a threshold: a straight edge blurred with sigma = width / 2
    // reaches 0.977 at the distance width inside the shape.
    const Coverage inner = blurred(a, width * 0.5f);
    Coverage shrunk(a.width, a.height);
    // The ramp from 0.955 to 1 is centred near 0.977, so the inner edge of the ring is about half
    // covered at the wanted width and stays anti-aliased. Since the blur fades at the border, a
    // shape running off the map gets a ring along the border too.
    for (size_t i = 0; i < a.a.size(); ++i) shrunk.a[i] = clamp01((inner.a[i] - 0.955f) / 0.045f);
    return subtract(a, shrunk);
}

Coverage filledHoles(const Coverage& a) {
    const int w = a.width, h = a.height;
    std::vector<uint8_t> outside(size_t(w) * size_t(h), 0);
    std::vector<int> stack;
    // Marks a pixel when it is pushed, not when it is popped, so it enters the stack once at most.
    // Pixels of 0.5 and above stop the flood.
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        if (outside[i] || a.a[i] >= 0.5f) return;
        outside[i] = 1;
        stack.push_back(int(i));
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    // The flood spreads to the four direct neighbours, so it does not leak through a wall whose
    // pixels touch only at their corners.
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        push(x + 1, y);
        push(x - 1, y);
        push(x, y + 1);
        push(x, y - 1);
    }
    Coverage out = a;
    for (size_t i = 0; i < out.a.size(); ++i) {
        // Enclosed pixels below 0.5 become 1. Solid pixels keep their own value, and outside
        // pixels are left alone, so the outer edge stays anti-aliased.
        if (!outside[i]) out.a[i] = std::max(out.a[i], a.a[i] >= 0.5f ? a.a[i] : 1.0f);
    }
    return out;
}

void paint(Canvas& c, const Coverage& shape, Colour colour, float opacity) {
    for (size_t i = 0; i < c.px.size(); ++i) {
        // The clamp lets an opacity above 1 strengthen soft edges without overshooting the colour.
        const float t = clamp01(shape.a[i] * opacity);
        if (t > 0) c.px[i] = mix(c.px[i], colour, t);
    }
}

void paintVerticalGradient(Canvas& c, const Coverage& shape, Colour top, Colour bottom, float y0, float y1) {
    for (int y = 0; y < c.height; ++y) {
        // Measured at the row centre: for y0 = 0 and y1 = 4, rows 0 to 3 get 0.125, 0.375, 0.625
        // and 0.875. The lower bound on the height avoids a division by zero and turns an empty
        // range into a hard step at y0.
        const float t = clamp01((float(y) + 0.5f - y0) / std::max(y1 - y0, 1e-3f));
        const Colour colour = mix(top, bottom, t);
        for (int x = 0; x < c.width; ++x) {
            const float k = shape.at(x, y);
            if (k > 0) c.at(x, y) = mix(c.at(x, y), colour, k);
        }
    }
}

RgbImage halved(const RgbImage& image) {
    RgbImage out(image.width / 2, image.height / 2);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const uint8_t* a = image.pixel(2 * x, 2 * y);
            const uint8_t* b = image.pixel(2 * x, 2 * y + 1);
            uint8_t* p = out.pixel(x, y);
            // k + 3 is the same channel of the pixel to the right. Adding 2 before the division
            // rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11.
            for (int k = 0; k < 3; ++k) p[k] = uint8_t((a[k] + a[k + 3] + b[k] + b[k + 3] + 2) / 4);
        }
    }
    return out;
}

RgbImage toImage(const Canvas& c) {
    RgbImage out(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            uint8_t* p = out.pixel(x, y);
            const Colour& v = c.at(x, y);
            p[0] = toByte(v.r);
            p[1] = toByte(v.g);
            p[2] = toByte(v.b);
        }
    }
    return out;
}

RgbImage maskImage(const Coverage& opacity, const Coverage* shadow) {
    RgbImage out(opacity.width, opacity.height);
    for (int y = 0; y < opacity.height; ++y) {
        for (int x = 0; x < opacity.width; ++x) {
            float keep = 1.0f - opacity.at(x, y);
            // Opacity and shadow multiply: 0.5 of each keeps a quarter of the frame, stored as 64.
            if (shadow) keep *= 1.0f - shadow->at(x, y);
            const uint8_t v = toByte(keep);
            uint8_t* p = out.pixel(x, y);
            p[0] = p[1] = p[2] = v;
        }
    }
    return out;
}

RgbImage premultipliedImage(const Canvas& c, const Coverage& opacity) {
    Canvas tmp = c;
    for (size_t i = 0; i < tmp.px.size(); ++i) {
        const float k = clamp01(opacity.a[i]);
        // Added to a frame multiplied by 1 - k, this gives the usual blend, so the colour must not
        // be multiplied by the opacity again.
        tmp.px[i] = {tmp.px[i].r * k, tmp.px[i].g * k, tmp.px[i].b * k};
    }
    return toImage(tmp);
}

Coverage roundedRectUnits(const PictureMap& m, float x0, float y0, float x1, float y1, float radiusUnits) {
    // With a map whose y0 is its top, the rectangle's y0 must be its upper edge too, or the half
    // height turns negative. The radius uses the horizontal scale, so corners stay circular in
    // pixels even where the two scales differ.
    return roundedRect(m.w, m.h, m.px(x0), m.py(y0), m.px(x1), m.py(y1), radiusUnits * m.unitsX());
}

Coverage downsampled(const Coverage& a) {
    // An odd last row or column is dropped by the integer division.
    Coverage out(a.width / 2, a.height / 2);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.at(x, y) = (a.at(2 * x, 2 * y) + a.at(2 * x + 1, 2 * y) + a.at(2 * x, 2 * y + 1) + a.at(2 * x + 1, 2 * y + 1)) * 0.25f;
        }
    }
    return out;
}
