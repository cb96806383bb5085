#include "art/board.h"

#include <algorithm>
#include <cmath>

#include "kit/colour.h"
#include "kit/mesh.h"
#include "kit/noise.h"

namespace {

Ms3dMaterial material(const char* name, float ambient, float diffuse, float specular, float shininess,
                      const char* texture, const char* alphaMap = "") {
    Ms3dMaterial m;
    m.name = name;
    for (int i = 0; i < 3; ++i) {
        m.ambient[i] = ambient;
        m.diffuse[i] = diffuse;
        m.specular[i] = specular;
        m.emissive[i] = 0;
    }
    m.shininess = shininess;
    m.texture = texture;
    m.alphaMap = alphaMap;
    return m;
}

// Materials whose pictures must show at their own colours: the ambient term alone
// saturates under the scene's ambient light (0.2 global + 0.25 + 0.025), so the lit colour
// is white wherever the surface faces. No emission, so nothing carries over into the
// board's passes that keep the current material.
Ms3dMaterial flatMaterial(const char* name, const char* texture, const char* alphaMap = "") {
    return material(name, 3.0f, 1.0f, 0.0f, 0.0f, texture, alphaMap);
}

Corner corner(Vec3 p, Vec3 n, float s, float t) {
    Corner c;
    c.position = p;
    c.normal = n;
    c.s = s;
    c.t = t;
    return c;
}

// A horizontal quad facing up at height y, mapped onto the whole picture (t = 0 at -z).
void addFlatSquare(Mesh& m, float half, float y, int divisions = 1) {
    const Vec3 up{0, 1, 0};
    for (int i = 0; i < divisions; ++i) {
        for (int j = 0; j < divisions; ++j) {
            float x0 = -half + 2 * half * float(i) / float(divisions), x1 = -half + 2 * half * float(i + 1) / float(divisions);
            float z0 = -half + 2 * half * float(j) / float(divisions), z1 = -half + 2 * half * float(j + 1) / float(divisions);
            auto c = [&](float x, float z) { return corner({x, y, z}, up, (x + half) / (2 * half), (z + half) / (2 * half)); };
            m.addQuad(c(x0, z0), c(x0, z1), c(x1, z1), c(x1, z0));
        }
    }
}

// A grey of brightness v (0..1).
void putGrey(RgbImage& img, int x, int y, float v) {
    const float g = v * 255.0f;
    putPixel255(img, x, y, {g, g, g});
}

// Distance of pixel (x, y) of an n x n picture from its nearest edge, in pixels.
float edgeDistance(int x, int y, int n) {
    float fx = float(x) + 0.5f, fy = float(y) + 0.5f, fn = float(n);
    return std::min(std::min(fx, fn - fx), std::min(fy, fn - fy));
}

}  // namespace

Ms3dModelData buildBoardModel() {
    Mesh m;
    m.useGroup("Board", 0);
    const float H = boardHalfSize, bevel = 0.4f, bottom = -boardThickness;
    const float W = 2 * H;
    auto sOf = [&](float x) { return (x + H) / W; };
    // The top, finely divided so that the point lights shade it smoothly.
    const Vec3 up{0, 1, 0};
    const int div = 24;
    const float top = H - bevel;
    for (int i = 0; i < div; ++i) {
        for (int j = 0; j < div; ++j) {
            float x0 = -top + 2 * top * float(i) / div, x1 = -top + 2 * top * float(i + 1) / div;
            float z0 = -top + 2 * top * float(j) / div, z1 = -top + 2 * top * float(j + 1) / div;
            auto c = [&](float x, float z) { return corner({x, 0, z}, up, sOf(x), sOf(z)); };
            m.addQuad(c(x0, z0), c(x0, z1), c(x1, z1), c(x1, z0));
        }
    }
    // Bevel and edge on each side, textured with the outermost strip of the frame.
    // Each side is given by its outward direction (dx, dz).
    const float strip0 = 2.5f / 1024.0f, strip1 = 12.0f / 1024.0f;
    const int sides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& sd : sides) {
        float dx = float(sd[0]), dz = float(sd[1]);
        // Tangent running counter-clockwise seen from above.
        float tx = dz, tz = -dx;
        auto point = [&](float along, float out, float y) { return Vec3{dx * out + tx * along, y, dz * out + tz * along}; };
        // Texture coordinates: along the side, and across the outer strip of the frame.
        auto uv = [&](Vec3 p, float depth) {
            float across = strip0 + (strip1 - strip0) * depth;
            if (dz != 0) return std::pair<float, float>{sOf(p.x), dz < 0 ? across : 1 - across};
            return std::pair<float, float>{dx < 0 ? across : 1 - across, sOf(p.z)};
        };
        auto c = [&](Vec3 p, Vec3 n, float depth) {
            auto st = uv(p, depth);
            return corner(p, n, st.first, st.second);
        };
        Vec3 nb = normalize({dx, 1, dz}), ns{dx, 0, dz};
        // Bevel from the top's edge down to the side.
        Vec3 a = point(-top, top, 0), b = point(top, top, 0), cc = point(H, H, -bevel), d = point(-H, H, -bevel);
        m.addQuad(c(b, nb, 0.3f), c(a, nb, 0.3f), c(d, nb, 0), c(cc, nb, 0));
        // Side.
        Vec3 e = point(H, H, bottom), f = point(-H, H, bottom);
        m.addQuad(c(cc, ns, 0), c(d, ns, 0), c(f, ns, 1), c(e, ns, 1));
    }
    // Bottom, facing down.
    const Vec3 down{0, -1, 0};
    auto cb = [&](float x, float z) { return corner({x, bottom, z}, down, sOf(x), sOf(z)); };
    m.addQuad(cb(-H, -H), cb(H, -H), cb(H, H), cb(-H, H));
    return m.toModel({material("Board", 0.6f, 0.9f, 0.25f, 25.0f, "CanvasBoard.bmp")});
}

Ms3dModelData buildBoardShadowModel() {
    Mesh m;
    m.useGroup("BoardShadow", 0);
    addFlatSquare(m, 64.0f, 0.0f, 4);
    return m.toModel({flatMaterial("BoardShadow", "Black.bmp", "BoardShadowMask.bmp")});
}

Ms3dModelData buildSquareModel() {
    Mesh m;
    m.useGroup("Square", 0);
    addFlatSquare(m, 5.25f, 0.02f);
    Ms3dMaterial mat = material("Square", 0.5f, 0.5f, 0.0f, 0.0f, "");
    return m.toModel({mat});
}

Ms3dModelData buildHighlightModel() {
    Mesh m;
    m.useGroup("Highlight", 0);
    addFlatSquare(m, 5.25f, highlightLift);
    return m.toModel({flatMaterial("Highlight", "SquareHighlight.bmp", "SquareHighlightMask.bmp")});
}

Ms3dModelData buildSelectionModel() {
    Mesh m;
    m.useGroup("Selection", 0);
    addFlatSquare(m, 5.25f, selectionLift);
    return m.toModel({flatMaterial("Selection", "SelectionSquare.bmp", "SelectionSquareMask.bmp")});
}

Ms3dModelData buildScreenGradientModel() {
    // Drawn with the look-at view only: the eye at (0, 0, 50) looking down -z with a
    // 45-degree field of view. A wall at z = -1000 (1050 units away, inside the far plane
    // at 1200) fills the view for any aspect ratio up to 4:1; the gradient spans the
    // visible height and its end colours continue beyond.
    Mesh m;
    m.useGroup("Gradient", 0);
    const float z = -1000.0f, visible = 1050.0f * std::tan(22.5f * 3.14159265f / 180.0f);
    const float halfWidth = 1800.0f, reach = 1000.0f;
    const float tTop = 0.5f / 256.0f, tBottom = 1 - 0.5f / 256.0f;
    const float ys[4] = {reach, visible, -visible, -reach};
    const float ts[4] = {tTop, tTop, tBottom, tBottom};
    const Vec3 n{0, 0, 1};
    for (int band = 0; band < 3; ++band) {
        auto c = [&](float x, int row) { return corner({x, ys[row], z}, n, 0.5f, ts[row]); };
        m.addQuad(c(-halfWidth, band + 1), c(halfWidth, band + 1), c(halfWidth, band), c(-halfWidth, band));
    }
    return m.toModel({flatMaterial("Gradient", "ScreenGradient.bmp")});
}

Ms3dModelData buildPromotionPanelModel() {
    // The choices stand at x = -9, -3, 3, 9 on y = 0, scaled by 0.75: a plinth under them
    // and a backdrop behind, in the eye space of the look-at view (turned 33 degrees about x
    // by the caller).
    Mesh m;
    m.useGroup("Panel", 0);
    const float hx = 12.6f, front = 4.2f, back = -4.2f, plinthBottom = -1.0f;
    const float wallBack = -5.0f, wallTop = 14.0f;
    auto box = [&](Vec3 lo, Vec3 hi, float s0, float s1, float t0, float t1, bool mapTop) {
        // Front face mapped onto (s0..s1, t0..t1); other faces onto the frame strip.
        const float e0 = 2.0f / 256, e1 = 10.0f / 256;
        auto c = [&](float x, float y, float z, Vec3 n, float s, float t) { return corner({x, y, z}, n, s, t); };
        auto sx = [&](float x) { return s0 + (s1 - s0) * (x - lo.x) / (hi.x - lo.x); };
        auto ty = [&](float y) { return t0 + (t1 - t0) * (hi.y - y) / (hi.y - lo.y); };
        Vec3 nf{0, 0, 1}, nk{0, 0, -1}, nu{0, 1, 0}, nd{0, -1, 0}, nl{-1, 0, 0}, nr{1, 0, 0};
        m.addQuad(c(lo.x, lo.y, hi.z, nf, sx(lo.x), ty(lo.y)), c(hi.x, lo.y, hi.z, nf, sx(hi.x), ty(lo.y)),
                  c(hi.x, hi.y, hi.z, nf, sx(hi.x), ty(hi.y)), c(lo.x, hi.y, hi.z, nf, sx(lo.x), ty(hi.y)));
        m.addQuad(c(hi.x, lo.y, lo.z, nk, e0, e1), c(lo.x, lo.y, lo.z, nk, e1, e1), c(lo.x, hi.y, lo.z, nk, e1, e0),
                  c(hi.x, hi.y, lo.z, nk, e0, e0));
        if (mapTop) {
            // The plinth's top takes the band of the picture below the backdrop.
            auto tz = [&](float z) { return 0.75f + 0.19f * (z - lo.z) / (hi.z - lo.z); };
            m.addQuad(c(lo.x, hi.y, hi.z, nu, 0, tz(hi.z)), c(hi.x, hi.y, hi.z, nu, 1, tz(hi.z)),
                      c(hi.x, hi.y, lo.z, nu, 1, tz(lo.z)), c(lo.x, hi.y, lo.z, nu, 0, tz(lo.z)));
        } else {
            m.addQuad(c(lo.x, hi.y, hi.z, nu, e0, e1), c(hi.x, hi.y, hi.z, nu, e1, e1), c(hi.x, hi.y, lo.z, nu, e1, e0),
                      c(lo.x, hi.y, lo.z, nu, e0, e0));
        }
        m.addQuad(c(lo.x, lo.y, lo.z, nd, e0, e0), c(hi.x, lo.y, lo.z, nd, e1, e0), c(hi.x, lo.y, hi.z, nd, e1, e1),
                  c(lo.x, lo.y, hi.z, nd, e0, e1));
        m.addQuad(c(lo.x, lo.y, lo.z, nl, e0, e1), c(lo.x, lo.y, hi.z, nl, e1, e1), c(lo.x, hi.y, hi.z, nl, e1, e0),
                  c(lo.x, hi.y, lo.z, nl, e0, e0));
        m.addQuad(c(hi.x, lo.y, hi.z, nr, e0, e1), c(hi.x, lo.y, lo.z, nr, e1, e1), c(hi.x, hi.y, lo.z, nr, e1, e0),
                  c(hi.x, hi.y, hi.z, nr, e0, e0));
    };
    // The backdrop's front takes the upper part of the picture, the plinth's top the lower.
    box({-hx, plinthBottom, wallBack}, {hx, wallTop, back}, 0, 1, 0, 0.75f, false);
    box({-hx, plinthBottom, back}, {hx, 0, front}, 0, 1, 0.94f, 1.0f, true);
    return m.toModel({material("Panel", 0.7f, 0.9f, 0.3f, 30.0f, "PromotionPanel.bmp")});
}

RgbImage boardShadowMask() {
    // The model spans +-64 units over 128 pixels; the board covers +-48. Black under the
    // board, fading to white (no change to the frame) 10 units beyond its edge.
    const int n = 128;
    RgbImage img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float ux = std::fabs((float(x) + 0.5f) - 64.0f), uy = std::fabs((float(y) + 0.5f) - 64.0f);
            float ox = std::max(0.0f, ux - 46.0f), oy = std::max(0.0f, uy - 46.0f);
            float out = std::sqrt(ox * ox + oy * oy);
            float v = smoothstep(0.0f, 14.0f, out);
            putGrey(img, x, y, x == 0 || y == 0 || x == n - 1 || y == n - 1 ? 1.0f : 0.18f + 0.82f * v);
        }
    }
    return img;
}

RgbImage highlightTexture() {
    // A green glow, strongest along the square's edges.
    const int n = 64;
    RgbImage img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float d = edgeDistance(x, y, n);
            float glow = 0.35f + 0.65f * (1 - smoothstep(1.0f, 9.0f, d));
            if (d < 1.0f) glow = 0;
            putPixel255(img, x, y, scaled(Colour{40, 150, 70}, glow));
        }
    }
    return img;
}

RgbImage highlightMask() {
    // The board shows through at 60 %, fully at the outermost pixels.
    const int n = 64;
    RgbImage img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) putGrey(img, x, y, edgeDistance(x, y, n) < 1.0f ? 1.0f : 0.6f);
    }
    return img;
}

namespace {
// The frame's band in pixels of a 64-pixel picture: from 1.5 to 7 pixels in from the edge.
float frameCoverage(int x, int y) {
    float d = edgeDistance(x, y, 64);
    return smoothstep(0.8f, 1.8f, d) * (1 - smoothstep(6.2f, 7.2f, d));
}
}  // namespace

RgbImage selectionTexture(bool done) {
    const int n = 64;
    const Colour frame = done ? Colour{70, 170, 250} : Colour{250, 200, 60};
    RgbImage img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float k = frameCoverage(x, y);
            // A bevel: lighter on the outer half of the band.
            float d = edgeDistance(x, y, n);
            float shade = 0.8f + 0.25f * (1 - smoothstep(2.0f, 6.0f, d));
            putPixel255(img, x, y, scaled(scaled(frame, k), shade));
        }
    }
    return img;
}

RgbImage selectionMask() {
    const int n = 64;
    RgbImage img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) putGrey(img, x, y, 1 - frameCoverage(x, y));
    }
    return img;
}

RgbImage screenGradientTexture() {
    // Deep blue at the top of the view to a grey-blue haze at the bottom.
    const int w = 8, h = 256;
    const Colour top{16, 24, 44}, bottom{100, 116, 144};
    RgbImage img(w, h);
    for (int y = 0; y < h; ++y) {
        float k = float(y) / float(h - 1);
        float e = k * k * (3 - 2 * k);
        for (int x = 0; x < w; ++x) putPixel255(img, x, y, mix(top, bottom, e));
    }
    return img;
}

RgbImage promotionPanelTexture() {
    // Dark green baize in a gold-edged walnut frame; the lower quarter is the plinth.
    const Colour walnut{92, 52, 30}, plinthEdge{210, 170, 80}, gold{220, 180, 90}, baize{24, 78, 52};
    const int n = 256;
    RgbImage img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            bool wall = y < 192;
            float d = wall ? std::min(std::min(fx, float(n) - fx), std::min(fy, 192.0f - fy)) : 100.0f;
            float noise = fractalNoise(fx / 8.0f, fy / 8.0f, 3, 32, 32, 17) - 0.5f;
            float grain = fractalNoise(fx / 40.0f, fy / 2.0f, 3, 0, 0, 18) - 0.5f;
            Colour c;
            if (!wall || d < 10) {
                c = scaled(walnut, 1 + 0.25f * grain);
                if (!wall && y < 196) c = plinthEdge;
            } else if (d < 13) {
                c = gold;
            } else {
                c = scaled(baize, 1 + 0.12f * noise);
            }
            putPixel255(img, x, y, c);
        }
    }
    return img;
}
