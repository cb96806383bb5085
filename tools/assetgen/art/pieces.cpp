#include "art/pieces.h"

#include <algorithm>
#include <cmath>

#include "kit/distance_surface.h"
#include "kit/mesh.h"
#include "kit/model_materials.h"
#include "kit/profile_thin.h"

namespace {

// Sixteen steps round keep the widest rim (radius 3.75) within 0.07 of a circle, under a
// pixel in the closest view; narrower rings take as few steps as keep them as round (twelve
// on a stem of radius 1.5, eight below 0.9). The normals keep the shading round.
constexpr int latheSegments = 16;
constexpr float latheRoundness = 0.07f;
constexpr float latheTScale = 1.0f / 24.0f;
constexpr float pi = 3.14159265358979f;

using Points = std::vector<std::pair<float, float>>;

// The common foot: a flat bottom, a rounded lip, a torus and a cove. Ends at about
// (R - 1.05, 1.75).
void addBase(Profile& p, float R) {
    p.push_back({0, 0, true});
    p.push_back({R, 0, true});
    p.push_back({R, 0.3f});
    profileArc(p, R - 0.15f, 0.3f, 0.15f, 0, 90, 3);
    profileArc(p, R - 0.6f, 0.9f, 0.42f, -70, 90, 8);
    profileCurve(p, {{R - 0.6f, 1.32f}, {R - 0.85f, 1.42f}, {R - 0.95f, 1.5f}}, 3);
    profileArc(p, R - 0.95f, 1.62f, 0.12f, -90, 90, 4);
}

// A thin disc: from (r0, y) out to a rounded edge of radius e at rOut, back to (r1, y + h).
void addCollar(Profile& p, float r0, float y, float rOut, float e, float r1) {
    p.push_back({r0, y, true});
    profileArc(p, rOut, y + 0.05f + e, e, -90, 90, 5);
    p.push_back({r1, y + 0.1f + 2 * e, true});
}

// Profiles are drawn with more points than the turned surface needs. Outlines stay within
// 0.1 (under a pixel at the closest view, where a piece is about 150 px tall) and rims and
// beads keep a ring at least every 75 degrees of turn.
void addTurned(Mesh& m, const Profile& p) {
    addLathe(m, thinProfile(p, 0.1f, 75.0f), latheSegments, latheTScale, 0, latheRoundness);
}

// The carved parts are found on a fine grid and thinned out to within 0.04 of their
// distance function: small where the surface curves, large on the flat cheeks. Triangles
// keep within 40 degrees of their corners' normals unless they are under 0.3 across, and
// under 1.5 across, so that no long triangle shades a wedge over the cheek.
DistanceMeshing carved(float cell, float normalSpread, float maxError) {
    return {cell,
            {.maxError = maxError, .normalSpread = normalSpread, .maxCornerTurn = 40, .smallEdge = 0.3f, .maxEdge = 1.5f}};
}

Vec3 lerp(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }
float clampf(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

// Signed distance to a closed polygon in the plane.
float polygonDistance(float px, float py, const Points& v) {
    float d = (px - v[0].first) * (px - v[0].first) + (py - v[0].second) * (py - v[0].second);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
        float wx = px - v[i].first, wy = py - v[i].second;
        float h = clampf((wx * ex + wy * ey) / (ex * ex + ey * ey), 0, 1);
        float bx = wx - ex * h, by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        bool c1 = py >= v[i].second, c2 = py < v[j].second, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// A closed Catmull-Rom loop through the control points.
Points closedCurve(const Points& c, int steps) {
    Points out;
    size_t n = c.size();
    for (size_t k = 0; k < n; ++k) {
        for (int i = 0; i < steps; ++i) {
            out.push_back(catmullRom(c[(k + n - 1) % n], c[k], c[(k + 1) % n], c[(k + 2) % n], float(i) / float(steps)));
        }
    }
    return out;
}

float smoothUnion(float a, float b, float k) {
    float h = clampf(0.5f + 0.5f * (b - a) / k, 0, 1);
    return b + (a - b) * h - k * h * (1 - h);
}
float smoothSubtract(float d, float cut, float k) { return -smoothUnion(-d, cut, k); }

float sphere(Vec3 p, Vec3 c, float r) { return length(p - c) - r; }

float roundBox(Vec3 p, Vec3 c, Vec3 half, float r) {
    Vec3 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r, std::fabs(p.z - c.z) - half.z + r};
    Vec3 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
    return length(m) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - r;
}

// A cone with rounded ends between a (radius ra) and b (radius rb).
float roundCone(Vec3 p, Vec3 a, Vec3 b, float ra, float rb) {
    Vec3 ab = b - a;
    float h = clampf(dot(p - a, ab) / dot(ab, ab), 0, 1);
    return length(p - lerp(a, b, h)) - (ra + (rb - ra) * h);
}

std::pair<float, float> sideUv(Vec3 p) { return {p.z / 12.0f + 0.5f + p.x / 24.0f, p.y / 20.0f}; }

// --- the six pieces -----------------------------------------------------------------------

void pawn(Mesh& m) {
    Profile p;
    addBase(p, 3.0f);
    profileCurve(p, {{1.95f, 1.78f}, {1.6f, 2.5f}, {1.25f, 3.5f}, {1.0f, 4.5f}, {0.9f, 5.2f}}, 3);
    addCollar(p, 0.9f, 5.25f, 1.85f, 0.2f, 1.0f);
    float start = -std::acos(0.85f / 1.75f) * 180.0f / pi;
    profileArc(p, 0, 7.45f, 1.75f, start, 90, 16);
    addTurned(m, p);
}

void rook(Mesh& m) {
    Profile p;
    addBase(p, 3.4f);
    profileCurve(p, {{2.35f, 1.78f}, {2.15f, 2.6f}, {1.95f, 4.5f}, {1.9f, 6.5f}, {1.95f, 7.2f}}, 3);
    addCollar(p, 1.95f, 7.25f, 2.35f, 0.15f, 2.05f);
    profileCurve(p, {{2.05f, 7.65f}, {2.2f, 8.1f}, {2.6f, 8.8f}, {2.8f, 9.25f}}, 3);
    p.push_back({2.85f, 9.4f, true});
    const float rimY = 10.1f, inner = 1.95f, outer = 2.85f, top = 11.0f;
    p.push_back({outer, rimY, true});
    p.push_back({inner, rimY, true});
    p.push_back({inner, 9.75f, true});
    p.push_back({0, 9.75f, true});
    addTurned(m, p);

    // Six merlons on the rim, with gaps of about 0.85 units at the outer wall.
    const int count = 6, steps = 3;
    const float gap = 0.85f / outer, span = 2 * pi / count - gap;
    for (int k = 0; k < count; ++k) {
        float a0 = 2 * pi * float(k) / count + gap / 2;
        auto at = [&](float a, float r, float y, Vec3 n, float s) {
            return corner({r * std::cos(a), y, -r * std::sin(a)}, n, s, (y - 9.0f) * latheTScale + 0.5f);
        };
        for (int i = 0; i < steps; ++i) {
            float a = a0 + span * float(i) / steps, b = a0 + span * float(i + 1) / steps;
            Vec3 na{std::cos(a), 0, -std::sin(a)}, nb{std::cos(b), 0, -std::sin(b)};
            float sa = a / (2 * pi), sb = b / (2 * pi);
            // Outer wall, inner wall and top.
            m.addQuad(at(a, outer, rimY, na, sa), at(b, outer, rimY, nb, sb), at(b, outer, top, nb, sb), at(a, outer, top, na, sa));
            m.addQuad(at(b, inner, rimY, nb * -1, sb), at(a, inner, rimY, na * -1, sa), at(a, inner, top, na * -1, sa),
                      at(b, inner, top, nb * -1, sb));
            Vec3 up{0, 1, 0};
            m.addQuad(at(a, outer, top, up, sa), at(b, outer, top, up, sb), at(b, inner, top, up, sb), at(a, inner, top, up, sa));
        }
        // The two cut faces of the merlon.
        float a1 = a0 + span;
        Vec3 n0{std::sin(a0), 0, std::cos(a0)}, n1{-std::sin(a1), 0, -std::cos(a1)};
        float s0 = a0 / (2 * pi), s1 = a1 / (2 * pi);
        m.addQuad(at(a0, inner, rimY, n0, s0), at(a0, outer, rimY, n0, s0), at(a0, outer, top, n0, s0), at(a0, inner, top, n0, s0));
        m.addQuad(at(a1, outer, rimY, n1, s1), at(a1, inner, rimY, n1, s1), at(a1, inner, top, n1, s1), at(a1, outer, top, n1, s1));
    }
}

void knight(Mesh& m) {
    Profile p;
    addBase(p, 3.4f);
    profileCurve(p, {{2.35f, 1.78f}, {2.25f, 2.3f}, {2.4f, 2.7f}}, 3);
    addCollar(p, 2.4f, 2.7f, 2.55f, 0.15f, 2.3f);
    p.push_back({0, 3.1f, true});
    addTurned(m, p);

    // The head: a side outline (z forward to -z, y up) given thickness and rounded, with
    // ears, a mane, eye sockets, nostrils and a mouth cut into it.
    const float k = 0.8f, y0 = 2.9f;
    Points outline = {{-2.3f, 2.9f},  {-2.7f, 4.5f},  {-2.6f, 6.5f},  {-1.9f, 8.0f}, {-2.6f, 8.9f},  {-4.2f, 9.5f},
                      {-5.3f, 10.0f}, {-5.6f, 10.9f}, {-5.2f, 11.7f}, {-4.0f, 12.7f}, {-2.4f, 13.9f}, {-0.9f, 14.6f},
                      {0.4f, 14.4f},  {1.6f, 13.4f},  {2.5f, 11.6f},  {3.0f, 9.0f},  {3.2f, 6.0f},   {3.0f, 2.9f}};
    for (auto& q : outline) {
        q.first *= k;
        q.second = y0 + (q.second - y0) * k;
    }
    Points shape = closedCurve(outline, 8);
    auto Y = [&](float y) { return y0 + (y - y0) * k; };
    // Mane: a ridge of beads along the back of the neck.
    std::vector<Vec3> mane;
    Points maneLine = closedCurve({{0.0f, 14.5f}, {1.5f, 13.5f}, {2.4f, 11.6f}, {2.9f, 9.0f}, {3.1f, 6.2f}}, 6);
    for (size_t i = 0; i + 6 < maneLine.size() && i < 26; ++i) mane.push_back({0, Y(maneLine[i].second), maneLine[i].first * k});

    auto head = [&, shape, mane](Vec3 q) {
        const float r = 0.55f;
        float muzzle = clampf((-q.z - 1.6f) / 2.6f, 0, 1);
        float half = 1.45f - 0.45f * muzzle;
        float d2 = polygonDistance(q.z, q.y, shape) + r;
        float dx = std::fabs(q.x) - (half - r);
        float d = std::min(std::max(d2, dx), 0.0f) + std::sqrt(std::max(d2, 0.0f) * std::max(d2, 0.0f) + std::max(dx, 0.0f) * std::max(dx, 0.0f)) - r;
        for (float side : {-1.0f, 1.0f}) {
            float ear = roundCone(q, {0.55f * side, Y(13.6f), -0.5f * k}, {0.7f * side, Y(15.9f), 0.2f * k}, 0.42f, 0.1f);
            d = smoothUnion(d, ear, 0.25f);
        }
        for (size_t i = 0; i < mane.size(); ++i) d = smoothUnion(d, sphere(q, mane[i] + Vec3{0, 0, 0.15f}, 0.42f), 0.18f);
        for (float side : {-1.0f, 1.0f}) {
            d = smoothSubtract(d, sphere(q, {1.3f * side, Y(12.5f), -2.5f * k}, 0.38f), 0.12f);
            d = smoothSubtract(d, sphere(q, {0.75f * side, Y(10.9f), -5.5f * k}, 0.28f), 0.1f);
        }
        // The mouth: a slot along the muzzle's lower part, open to the front.
        float mouth = roundBox(q, {0, Y(10.15f), -5.2f * k}, {1.5f, 0.07f, 1.0f}, 0.03f);
        d = smoothSubtract(d, mouth, 0.08f);
        return d;
    };
    addDistanceSurface(m, head, {-2.0f, 2.6f, -5.2f}, {2.0f, 15.2f, 3.8f}, carved(0.1f, 0.15f, 0.04f), sideUv);
}

void bishop(Mesh& m) {
    Profile p;
    addBase(p, 3.4f);
    profileCurve(p, {{2.35f, 1.78f}, {1.9f, 2.8f}, {1.4f, 4.5f}, {1.1f, 6.5f}, {0.95f, 8.0f}}, 3);
    addCollar(p, 0.95f, 8.05f, 1.65f, 0.15f, 1.2f);
    addCollar(p, 1.2f, 8.45f, 1.45f, 0.1f, 0.9f);
    p.push_back({0.85f, 8.8f});
    p.push_back({0, 8.8f, true});
    addTurned(m, p);

    // The mitre: a turned egg with a slanted cut on its front (-z) and a ball on top.
    Points half = {{0.0f, 8.6f},  {0.85f, 8.6f}, {0.9f, 9.0f},  {1.3f, 9.5f},   {1.7f, 10.3f},
                   {1.85f, 11.0f}, {1.75f, 11.8f}, {1.4f, 12.5f}, {0.9f, 13.0f}, {0.35f, 13.3f}, {0.0f, 13.38f}};
    Points outline;
    for (const auto& q : half) outline.push_back(q);
    for (size_t i = half.size() - 2; i >= 1; --i) outline.push_back({-half[i].first, half[i].second});
    Vec3 n = normalize({0.62f, 0.78f, 0});
    auto mitre = [outline, n](Vec3 q) {
        float r = std::sqrt(q.x * q.x + q.z * q.z);
        float d = polygonDistance(r, q.y, outline);
        d = smoothUnion(d, sphere(q, {0, 13.7f, 0}, 0.48f), 0.2f);
        float slab = std::fabs(dot(q - Vec3{0, 11.6f, 0}, n)) - 0.14f;
        float cut = std::max(slab, q.z + 0.1f);
        return smoothSubtract(d, cut, 0.05f);
    };
    addDistanceSurface(m, mitre, {-2.1f, 8.4f, -2.1f}, {2.1f, 14.4f, 2.1f}, carved(0.1f, 0.1f, 0.04f), sideUv);
}

void coronetBall(Mesh& m, Vec3 c, float r) {
    Mesh ball;
    Profile p;
    profileArc(p, 0, 0, r, -90, 90, 4);
    addLathe(ball, p, 8, latheTScale);
    ball.transform([c](Vec3 v) { return v + c; }, [](Vec3 v) { return v; });
    m.append(ball);
}

void queen(Mesh& m) {
    Profile p;
    addBase(p, 3.7f);
    profileCurve(p, {{2.65f, 1.78f}, {2.1f, 3.0f}, {1.5f, 5.5f}, {1.15f, 8.0f}, {1.05f, 9.6f}}, 3);
    addCollar(p, 1.05f, 9.65f, 1.9f, 0.15f, 1.3f);
    addCollar(p, 1.3f, 10.05f, 1.6f, 0.1f, 1.0f);
    profileCurve(p, {{1.0f, 10.45f}, {1.05f, 11.2f}, {1.35f, 12.2f}, {1.85f, 13.2f}, {2.25f, 14.0f}}, 3);
    profileArc(p, 2.15f, 14.15f, 0.16f, -20, 90, 5);
    p.push_back({1.95f, 14.33f, true});
    p.push_back({1.6f, 14.45f, true});
    profileArc(p, 0, 14.45f, 1.3f, 0, 74, 10);
    p.push_back({0.26f, 15.8f});
    profileArc(p, 0, 16.05f, 0.38f, -45, 90, 8);
    addTurned(m, p);
    // The coronet's points: beads standing round the rim.
    for (int k = 0; k < 10; ++k) {
        float a = 2 * pi * float(k) / 10;
        coronetBall(m, {2.05f * std::cos(a), 14.55f, -2.05f * std::sin(a)}, 0.27f);
    }
}

void king(Mesh& m) {
    Profile p;
    addBase(p, 3.75f);
    profileCurve(p, {{2.7f, 1.78f}, {2.2f, 3.1f}, {1.6f, 5.8f}, {1.25f, 8.6f}, {1.15f, 10.4f}}, 3);
    addCollar(p, 1.15f, 10.45f, 2.0f, 0.15f, 1.4f);
    addCollar(p, 1.4f, 10.85f, 1.7f, 0.1f, 1.1f);
    profileCurve(p, {{1.1f, 11.25f}, {1.15f, 12.0f}, {1.45f, 13.0f}, {1.95f, 14.0f}, {2.25f, 14.6f}}, 3);
    profileArc(p, 2.15f, 14.75f, 0.16f, -20, 90, 5);
    p.push_back({1.9f, 14.93f, true});
    profileCurve(p, {{1.9f, 14.93f}, {1.6f, 15.25f}, {1.0f, 15.5f}, {0.6f, 15.6f}}, 3);
    p.push_back({0.6f, 15.8f, true});
    p.push_back({0, 15.8f, true});
    addTurned(m, p);
    // The cross, its arms along x.
    auto cross = [](Vec3 q) {
        float v = roundBox(q, {0, 16.85f, 0}, {0.32f, 1.2f, 0.26f}, 0.08f);
        float h = roundBox(q, {0, 17.05f, 0}, {1.05f, 0.3f, 0.26f}, 0.08f);
        return smoothUnion(v, h, 0.08f);
    };
    addDistanceSurface(m, cross, {-1.3f, 15.5f, -0.5f}, {1.3f, 18.3f, 0.5f}, carved(0.05f, 0.05f, 0.02f), sideUv);
}

}  // namespace

Ms3dModelData buildPieceModel(int kind) {
    Mesh m;
    m.useGroup("Piece", 0);
    switch (kind) {
    case 0: pawn(m); break;
    case 1: rook(m); break;
    case 2: knight(m); break;
    case 3: bishop(m); break;
    case 4: queen(m); break;
    default: king(m); break;
    }
    return m.toModel({greyMaterial("Piece", 0.55f, 0.85f, 0.45f, 40, "WhitePiece.bmp")});
}
