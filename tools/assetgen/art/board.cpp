#include "art/board.h"

#include <algorithm>
#include <cmath>

#include "art/materials.h"
#include "kit/mesh.h"
#include "kit/model_materials.h"

namespace {

// A horizontal quad facing up at height y, mapped onto the whole picture (t = 0 at -z).
void addFlatSquare(Mesh& m, float half, float y, int divisions) {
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

// A model of one such quad in one group of the material's name.
Ms3dModelData flatSquareModel(const Ms3dMaterial& material, float half, float y, int divisions = 1) {
    Mesh m;
    m.useGroup(material.name, 0);
    addFlatSquare(m, half, y, divisions);
    return m.toModel({material});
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
    // Bevel and edge on each side, textured with the outermost strip of the frame (given in
    // layout pixels: the same place whatever size the picture is stored at). Each side is
    // given by its outward direction (dx, dz).
    const float strip0 = 2.5f / float(boardLayoutSize), strip1 = 12.0f / float(boardLayoutSize);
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
    return m.toModel({greyMaterial("Board", 0.6f, 0.9f, 0.25f, 25.0f, "CanvasBoard.bmp")});
}

Ms3dModelData buildBoardShadowModel() {
    return flatSquareModel(flatMaterial("BoardShadow", "Black.bmp", "BoardShadowMask.bmp"), 64.0f, 0.0f, 4);
}

Ms3dModelData buildSquareModel() { return flatSquareModel(greyMaterial("Square", 0.5f, 0.5f, 0.0f, 0.0f, ""), 5.25f, 0.02f); }

Ms3dModelData buildHighlightModel() {
    return flatSquareModel(flatMaterial("Highlight", "SquareHighlight.bmp", "SquareHighlightMask.bmp"), 5.25f, highlightLift);
}

Ms3dModelData buildSelectionModel() {
    return flatSquareModel(flatMaterial("Selection", "SelectionSquare.bmp", "SelectionSquareMask.bmp"), 5.25f, selectionLift);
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
    return m.toModel({greyMaterial("Panel", 0.7f, 0.9f, 0.3f, 30.0f, "PromotionPanel.bmp")});
}
