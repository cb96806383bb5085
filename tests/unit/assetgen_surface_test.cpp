// The generator's distance surfaces: the grid surface and its thinning out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/distance_surface.h"
#include "kit/surface_simplify.h"

namespace {

using Field = std::function<float(Vec3)>;

float sphere(Vec3 p, Vec3 c, float r) { return length(p - c) - r; }

float roundBox(Vec3 p, Vec3 half, float r) {
    Vec3 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r, std::fabs(p.z) - half.z + r};
    Vec3 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
    return length(m) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - r;
}

struct Shape {
    std::string name;
    Field f;
    Vec3 lo, hi;
    int eulerCharacteristic;  // 2 per sphere-like piece, 0 per handle-bearing ring
};

// A ball, a ring, two balls a grid cell or two apart (sheets that must not join), and a
// block with a slot 0.3 wide and 0.8 deep cut into its top (a feature narrower than
// the grid surface's own triangles after thinning, which must survive it).
std::vector<Shape> shapes() {
    return {
        {"ball", [](Vec3 p) { return sphere(p, {0, 0, 0}, 1.0f); }, {-1.3f, -1.3f, -1.3f}, {1.3f, 1.3f, 1.3f}, 2},
        {"ring",
         [](Vec3 p) {
             float q = std::sqrt(p.x * p.x + p.z * p.z) - 1.0f;
             return std::sqrt(q * q + p.y * p.y) - 0.4f;
         },
         {-1.6f, -0.6f, -1.6f},
         {1.6f, 0.6f, 1.6f},
         0},
        {"two balls",
         [](Vec3 p) { return std::min(sphere(p, {-0.65f, 0, 0}, 0.6f), sphere(p, {0.65f, 0, 0}, 0.6f)); },
         {-1.5f, -0.9f, -0.9f},
         {1.5f, 0.9f, 0.9f},
         4},
        {"slotted block",
         [](Vec3 p) {
             float block = roundBox(p, {1.0f, 0.6f, 0.6f}, 0.15f);
             float slot = roundBox(p - Vec3{0, 0.6f, 0}, {0.15f, 0.8f, 0.8f}, 0.02f);
             return std::max(block, -slot);
         },
         {-1.3f, -0.9f, -0.9f},
         {1.3f, 0.9f, 0.9f},
         2},
    };
}

// Closed: every edge runs once each way. Returns what is wrong, or "".
std::string closedness(const TriSurface& s) {
    std::map<std::pair<int, int>, int> directed;
    for (const auto& t : s.triangles)
        for (int k = 0; k < 3; ++k) ++directed[{t[size_t(k)], t[size_t((k + 1) % 3)]}];
    for (const auto& [e, n] : directed) {
        auto back = directed.find({e.second, e.first});
        if (n != 1 || back == directed.end() || back->second != 1)
            return "edge " + std::to_string(e.first) + "-" + std::to_string(e.second) + " is not shared by two triangles wound alike";
    }
    return "";
}

int euler(const TriSurface& s) {
    std::set<std::pair<int, int>> edges;
    std::set<int> used;
    for (const auto& t : s.triangles)
        for (int k = 0; k < 3; ++k) {
            int a = t[size_t(k)], b = t[size_t((k + 1) % 3)];
            edges.insert({std::min(a, b), std::max(a, b)});
            used.insert(a);
        }
    return int(used.size()) - int(edges.size()) + int(s.triangles.size());
}

Vec3 closestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vec3 bp = p - b;
    float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vec3 cp = p - c;
    float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

float distanceToSurface(Vec3 p, const TriSurface& s) {
    float best = 1e9f;
    for (const auto& t : s.triangles) {
        Vec3 q = closestOnTriangle(p, s.points[size_t(t[0])], s.points[size_t(t[1])], s.points[size_t(t[2])]);
        best = std::min(best, length(p - q));
    }
    return best;
}

constexpr float cell = 0.05f, maxError = 0.02f, spread = 0.025f;

TEST(GridSurface, IsClosedAndLiesOnTheFieldForEveryShape) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        TriSurface s = gridSurface(shape.f, shape.lo, shape.hi, cell);
        ASSERT_GT(s.triangles.size(), 100u);
        EXPECT_EQ(closedness(s), "");
        EXPECT_EQ(euler(s), shape.eulerCharacteristic);
        float worst = 0;
        for (Vec3 p : s.points) worst = std::max(worst, std::fabs(shape.f(p)));
        EXPECT_LT(worst, cell);
    }
}

TEST(SimplifySurface, KeepsEveryShapeClosedOfTheSameTopologyAndWithinTheErrorBothWays) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const TriSurface grid = gridSurface(shape.f, shape.lo, shape.hi, cell);
        TriSurface s = grid;
        simplifySurface(s, shape.f, {.maxError = maxError, .normalSpread = spread});
        // Thinned out a good deal: the flat and gently curved parts carry far fewer triangles.
        EXPECT_LT(s.triangles.size() * 4, grid.triangles.size()) << s.triangles.size() << " of " << grid.triangles.size();
        EXPECT_EQ(closedness(s), "");
        EXPECT_EQ(euler(s), shape.eulerCharacteristic);

        // The thinned surface lies near f = 0 all over its triangles, not only at the
        // points the collapses were checked at (a little slack for the flat triangles'
        // chord across the curved surface between those points).
        float outward = 0;
        for (const auto& t : s.triangles) {
            Vec3 a = s.points[size_t(t[0])], b = s.points[size_t(t[1])], c = s.points[size_t(t[2])];
            for (int i = 0; i <= 6; ++i)
                for (int j = 0; i + j <= 6; ++j) {
                    float u = float(i) / 6, v = float(j) / 6;
                    outward = std::max(outward, std::fabs(shape.f(a + (b - a) * u + (c - a) * v)));
                }
        }
        EXPECT_LT(outward, 1.5f * maxError);
        // And the field's surface lies near the thinned one: every point of the grid
        // surface (which is within a fraction of a cell of f = 0) is close to a triangle,
        // so no part of the shape (the slot, one of the balls) was cut away.
        float inward = 0;
        for (Vec3 p : grid.points) inward = std::max(inward, distanceToSurface(p, s));
        EXPECT_LT(inward, 1.5f * maxError + 0.25f * cell);
    }
}

// Normals taken from the gradient at the thinned points are unit length, and every
// triangle a collapse made faces the way they point, within the turn allowed, and is no
// longer than allowed: smooth shading lights the outside of each, without wedges of light
// across triangles whose corners face far apart or that are long. (The grid's own
// triangles along edges sharper than a cell, such as the slot's, turn further; those are
// left as they were.)
TEST(SimplifySurface, TrianglesFaceTheirGradientNormalsWithinTheTurnAndLengthAllowed) {
    using Key = std::array<float, 9>;
    auto key = [](const TriSurface& s, const std::array<int, 3>& t) {
        std::array<Vec3, 3> c = {s.points[size_t(t[0])], s.points[size_t(t[1])], s.points[size_t(t[2])]};
        std::sort(c.begin(), c.end(), [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        return Key{c[0].x, c[0].y, c[0].z, c[1].x, c[1].y, c[1].z, c[2].x, c[2].y, c[2].z};
    };
    for (float turn : {30.0f, 60.0f}) {
        for (const Shape& shape : shapes()) {
            SCOPED_TRACE(shape.name + ", " + std::to_string(turn) + " degrees");
            TriSurface s = gridSurface(shape.f, shape.lo, shape.hi, cell);
            std::set<Key> fromGrid;
            for (const auto& t : s.triangles) fromGrid.insert(key(s, t));
            simplifySurface(s, shape.f, {.maxError = maxError, .normalSpread = spread, .maxCornerTurn = turn, .maxEdge = 0.3f});
            float widest = 0, longest = 0;
            size_t made = 0;
            for (const auto& t : s.triangles) {
                Vec3 a = s.points[size_t(t[0])], b = s.points[size_t(t[1])], c = s.points[size_t(t[2])];
                Vec3 face = normalize(cross(b - a, c - a));
                for (Vec3 p : {a, b, c}) EXPECT_NEAR(length(distanceGradient(shape.f, p, spread)), 1.0f, 1e-4f);
                if (fromGrid.count(key(s, t))) continue;
                ++made;
                longest = std::max({longest, length(b - a), length(c - b), length(a - c)});
                for (Vec3 p : {a, b, c}) {
                    float cosine = std::clamp(dot(face, distanceGradient(shape.f, p, spread)), -1.0f, 1.0f);
                    widest = std::max(widest, std::acos(cosine) * 180.0f / 3.14159265f);
                }
            }
            EXPECT_GT(made * 4, s.triangles.size());
            EXPECT_LE(widest, turn + 0.01f);
            EXPECT_LE(longest, 0.3f);
        }
    }
}

TEST(SimplifySurface, StopsAtTheTargetCountAndIsRepeatable) {
    const Shape ball = shapes()[0];
    const TriSurface grid = gridSurface(ball.f, ball.lo, ball.hi, cell);
    // With room to spare in the error, the target decides (a collapse takes two triangles).
    TriSurface a = grid, b = grid;
    simplifySurface(a, ball.f, {.maxError = 0.2f, .normalSpread = spread, .targetTriangles = 400});
    EXPECT_GE(a.triangles.size(), 399u);
    EXPECT_LE(a.triangles.size(), 400u);
    simplifySurface(b, ball.f, {.maxError = 0.2f, .normalSpread = spread, .targetTriangles = 400});
    EXPECT_EQ(a.triangles, b.triangles);
    ASSERT_EQ(a.points.size(), b.points.size());
    for (size_t i = 0; i < a.points.size(); ++i) EXPECT_EQ(length(a.points[i] - b.points[i]), 0.0f);
}

// The pieces' meshing end to end: the surface added to a mesh keeps its triangle count
// and carries unit gradient normals and the texture coordinates of its positions.
TEST(DistanceSurface, AddsTheThinnedSurfaceWithGradientNormalsAndUvs) {
    const Shape ring = shapes()[1];
    Mesh mesh;
    mesh.useGroup("Ring", 0);
    addDistanceSurface(mesh, ring.f, ring.lo, ring.hi, {cell, {.maxError = maxError, .normalSpread = spread}},
                       [](Vec3 p) { return std::make_pair(p.x + 2, p.z - 3); });
    TriSurface thinned = gridSurface(ring.f, ring.lo, ring.hi, cell);
    simplifySurface(thinned, ring.f, {.maxError = maxError, .normalSpread = spread});
    Ms3dModelData model = mesh.toModel({});
    ASSERT_EQ(model.triangles.size(), thinned.triangles.size());
    EXPECT_EQ(model.vertices.size(), thinned.points.size());
    for (const Ms3dTriangle& t : model.triangles)
        for (int k = 0; k < 3; ++k) {
            const float* p = model.vertices[t.vertexIndices[k]].position;
            Vec3 n{t.normals[k][0], t.normals[k][1], t.normals[k][2]};
            EXPECT_NEAR(length(n), 1.0f, 1e-4f);
            EXPECT_FLOAT_EQ(t.s[k], p[0] + 2);
            EXPECT_FLOAT_EQ(t.t[k], p[2] - 3);
        }
}

}  // namespace
