#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "models/reduced_geometry.h"

namespace {
InterleavedVertex corner(float x, float y, float z, float s = 0, float t = 0, float nx = 0, float ny = 0, float nz = 1) {
    return InterleavedVertex{{x, y, z}, {s, t}, {nx, ny, nz}};
}

// A closed sphere of radius 1 as a triangle list, normals pointing out, texture coordinates by
// longitude and latitude: 2 * (rings - 1) * segments triangles.
std::vector<InterleavedVertex> sphere(int segments, int rings) {
    const float pi = 3.14159265f;
    auto point = [&](int segment, int ring) {
        const float u = static_cast<float>(segment) / segments, v = static_cast<float>(ring) / rings;
        const float x = std::sin(v * pi) * std::cos(u * 2 * pi), y = std::cos(v * pi), z = std::sin(v * pi) * std::sin(u * 2 * pi);
        return corner(x, y, z, u, v, x, y, z);
    };
    std::vector<InterleavedVertex> out;
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const InterleavedVertex a = point(segment, ring), b = point(segment + 1, ring);
            const InterleavedVertex c = point(segment, ring + 1), d = point(segment + 1, ring + 1);
            if (ring > 0) out.insert(out.end(), {a, b, c});
            if (ring < rings - 1) out.insert(out.end(), {b, d, c});
        }
    return out;
}

float distance(const float* a, const float* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

bool sameBytes(const std::vector<InterleavedVertex>& a, const std::vector<InterleavedVertex>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(InterleavedVertex)) == 0);
}
}  // namespace

// A fine sphere loses most of its triangles; what is left has three distinct corners each, lies
// within a cube's diagonal of the surface, and keeps the normals and texture coordinates of the
// corners it came from.
TEST(ClusteredTriangles, AFineSurfaceKeepsItsShapeWithFarFewerTriangles) {
    const std::vector<InterleavedVertex> fine = sphere(64, 32);
    const float cell = 0.25f;
    const std::vector<InterleavedVertex> reduced = clusteredTriangles(fine, cell);
    ASSERT_EQ(reduced.size() % 3, 0u);
    EXPECT_GT(reduced.size(), 0u);
    EXPECT_LT(reduced.size() * 5, fine.size()) << reduced.size() / 3 << " of " << fine.size() / 3 << " triangles";

    std::set<std::tuple<float, float, float, float, float>> attributes;
    for (const InterleavedVertex& v : fine) attributes.insert({v.texCoord[0], v.texCoord[1], v.normal[0], v.normal[1], v.normal[2]});
    const float diagonal = cell * std::sqrt(3.0f);
    for (size_t t = 0; t < reduced.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const InterleavedVertex& v = reduced[t + k];
            const float origin[3] = {0, 0, 0};
            EXPECT_NEAR(distance(v.position, origin), 1.0f, diagonal);
            EXPECT_EQ(attributes.count({v.texCoord[0], v.texCoord[1], v.normal[0], v.normal[1], v.normal[2]}), 1u);
            EXPECT_GT(distance(v.position, reduced[t + (k + 1) % 3].position), 0.0f) << "triangle " << t / 3;
        }
    }
}

// The reduced sphere still faces out everywhere: each triangle's winding agrees with its normals,
// so culling and lighting treat it as the full one.
TEST(ClusteredTriangles, WindingStaysWithTheNormals) {
    const std::vector<InterleavedVertex> reduced = clusteredTriangles(sphere(48, 24), 0.3f);
    ASSERT_FALSE(reduced.empty());
    for (size_t t = 0; t < reduced.size(); t += 3) {
        const float* a = reduced[t].position;
        const float* b = reduced[t + 1].position;
        const float* c = reduced[t + 2].position;
        const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        const float centre[3] = {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3};
        EXPECT_GE(n[0] * centre[0] + n[1] * centre[1] + n[2] * centre[2], 0.0f) << "triangle " << t / 3;
    }
}

// Triangles that come to lie over the same three cubes the same way round are drawn once; the
// other way round (the back of a thin sheet) both stay.
TEST(ClusteredTriangles, RepeatsAreDroppedButNotTheOtherSide) {
    const std::vector<InterleavedVertex> twice = {
        corner(0, 0, 0), corner(5, 0, 0), corner(0, 5, 0),
        corner(0.1f, 0, 0), corner(5.1f, 0, 0), corner(0.1f, 5, 0),  // the same cubes, same way round
        corner(5, 0.1f, 0), corner(0, 5.1f, 0), corner(0, 0.1f, 0),  // the same, starting elsewhere
        corner(0, 0, 0.1f), corner(0, 5, 0.1f), corner(5, 0, 0.1f),  // the other way round
    };
    const std::vector<InterleavedVertex> reduced = clusteredTriangles(twice, 1.0f);
    ASSERT_EQ(reduced.size(), 6u);
    // The two kept are mirror images over the same three points: the second's corners are the
    // first's first, third and second.
    for (const auto& [mine, first] : {std::pair{3, 0}, std::pair{4, 2}, std::pair{5, 1}})
        EXPECT_EQ(distance(reduced[mine].position, reduced[first].position), 0.0f) << "corner " << mine;
    EXPECT_GT(distance(reduced[1].position, reduced[2].position), 0.0f);
}

// What cannot be reduced, or need not be, comes back as it was.
TEST(ClusteredTriangles, UnreducibleInputComesBackUnchanged) {
    // A cube of side 10, two triangles a face, each corner shared exactly by its faces.
    const std::vector<InterleavedVertex> cube = [] {
        const float p[8][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
        const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
        std::vector<InterleavedVertex> c;
        for (const auto& f : faces)
            for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) c.push_back(corner(p[k][0], p[k][1], p[k][2]));
        return c;
    }();
    std::vector<InterleavedVertex> withNaN = sphere(16, 8);
    withNaN[7].position[1] = NAN;
    std::vector<InterleavedVertex> withInfinity = sphere(16, 8);
    withInfinity[2].position[0] = INFINITY;
    const struct {
        const char* what;
        std::vector<InterleavedVertex> input;
        float cell;
    } cases[] = {
        {"nothing", {}, 1.0f},
        {"cubes much smaller than the triangles", cube, 0.01f},
        {"a cube side of zero", sphere(16, 8), 0.0f},
        {"a negative cube side", sphere(16, 8), -1.0f},
        {"a cube side that is not a number", sphere(16, 8), NAN},
        {"an infinite cube side", sphere(16, 8), INFINITY},
        {"a coordinate that is not a number", withNaN, 0.5f},
        {"an infinite coordinate", withInfinity, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sameBytes(clusteredTriangles(c.input, c.cell), c.input));
    }
}

// Far-apart corners (a huge box with a tiny cube side) cannot overflow the cube numbering: the
// cubes grow until the box fits, and distinct corners stay distinct.
TEST(ClusteredTriangles, AHugeExtentWithATinyCubeStaysSound) {
    const std::vector<InterleavedVertex> wide = {corner(-1e30f, 0, 0), corner(1e30f, 0, 0), corner(0, 1e30f, 0),
                                                  corner(-1e30f, 0, 1), corner(0, 1e30f, 1), corner(1e30f, 0, 1)};
    const std::vector<InterleavedVertex> reduced = clusteredTriangles(wide, 1e-6f);
    EXPECT_EQ(reduced.size(), 6u);
    for (const InterleavedVertex& v : reduced)
        for (float x : v.position) EXPECT_TRUE(std::isfinite(x));
}
