// Thinning a turned profile: the outline, the rings tight curves keep, and the normals the
// kept points carry into the lathe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/mesh.h"
#include "kit/profile_thin.h"

namespace {

constexpr float pi = 3.14159265f;

float distanceToSegment(float pr, float py, const ProfilePoint& a, const ProfilePoint& b) {
    const float dr = b.r - a.r, dy = b.y - a.y, len2 = dr * dr + dy * dy;
    const float h = len2 > 0 ? std::clamp(((pr - a.r) * dr + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(pr - a.r - dr * h, py - a.y - dy * h);
}

struct Case {
    std::string name;
    Profile full;
    // Each arc of the profile: centre and radius, so the true normal is known at every point.
    float centreR, centreY;
};

// A foot with a sharp edge, then a wide gentle arc (a pawn's head) and a small tight
// rim on a second case (a collar's rounded edge).
std::vector<Case> cases() {
    Case head{"wide arc", {}, 0, 7.45f};
    head.full.push_back({0.85f, 5.0f, true});
    profileArc(head.full, 0, 7.45f, 1.75f, -60, 90, 48);
    Case rim{"tight rim", {}, 1.85f, 5.5f};
    rim.full.push_back({0.9f, 5.3f, true});
    profileArc(rim.full, 1.85f, 5.5f, 0.2f, -90, 90, 40);
    rim.full.push_back({1.0f, 5.7f, true});
    return {head, rim};
}

constexpr float tolerance = 0.1f, maxTurn = 75.0f;

TEST(ThinProfile, KeepsTheOutlineWithinTheToleranceWithFewerPoints) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Profile kept = thinProfile(c.full, tolerance, maxTurn);
        EXPECT_LT(kept.size() * 3, c.full.size());
        // Ends and sharp points stay.
        EXPECT_EQ(kept.front().r, c.full.front().r);
        EXPECT_EQ(kept.back().y, c.full.back().y);
        for (const ProfilePoint& q : c.full) {
            if (!q.sharp) continue;
            EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const ProfilePoint& k) { return k.r == q.r && k.y == q.y && k.sharp; }));
        }
        for (const ProfilePoint& q : c.full) {
            float best = 1e9f;
            for (size_t i = 0; i + 1 < kept.size(); ++i) best = std::min(best, distanceToSegment(q.r, q.y, kept[i], kept[i + 1]));
            EXPECT_LE(best, tolerance + 1e-5f) << "at (" << q.r << ", " << q.y << ")";
        }
    }
}

// The rim is well within the tolerance of a coarse chord, yet keeps a ring at least every
// 75 degrees of its turn so it stays round in the light.
TEST(ThinProfile, TightCurvesKeepARingEveryFewDegreesOfTurn) {
    const Case rim = cases()[1];
    const Profile kept = thinProfile(rim.full, tolerance, maxTurn);
    int onArc = 0;
    float previous = -1000;
    for (const ProfilePoint& q : kept) {
        if (q.sharp) continue;
        const float angle = std::atan2(q.y - rim.centreY, q.r - rim.centreR) * 180.0f / pi;
        if (previous > -1000) {
            EXPECT_LE(angle - previous, maxTurn + 1e-3f);
        }
        previous = angle;
        ++onArc;
    }
    EXPECT_GE(onArc, 3);
    EXPECT_LE(onArc, 6);
}

// The kept points carry the full profile's normals: on an arc they point away from its
// centre to within half a step of the full profile, where the chords of the thinned one
// are many steps off.
TEST(ThinProfile, KeptPointsCarryTheFullProfilesNormalsIntoTheLathe) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Profile kept = thinProfile(c.full, tolerance, maxTurn);
        Mesh mesh;
        mesh.useGroup("Turned", 0);
        addLathe(mesh, kept, 16, 1.0f);
        const Ms3dModelData model = mesh.toModel({});
        ASSERT_FALSE(model.triangles.empty());
        float worst = 0;
        for (const Ms3dTriangle& t : model.triangles)
            for (int k = 0; k < 3; ++k) {
                const float* p = model.vertices[t.vertexIndices[k]].position;
                const float r = std::hypot(p[0], p[2]);
                const float* n = t.normals[k];
                EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0f, 1e-4f);
                const float fromCentre = std::hypot(r - c.centreR, p[1] - c.centreY);
                // Points inside the arc only: the sharp points lie off it, and the arc's
                // own first and last points join it to them.
                if (std::fabs(fromCentre - std::hypot(c.full[1].r - c.centreR, c.full[1].y - c.centreY)) > 1e-3f) continue;
                const ProfilePoint& first = c.full[1];
                const ProfilePoint& last = c.full.back().sharp ? c.full[c.full.size() - 2] : c.full.back();
                if (std::hypot(r - first.r, p[1] - first.y) < 1e-3f || std::hypot(r - last.r, p[1] - last.y) < 1e-3f) continue;
                // The outward direction in the turned point's own plane.
                const float radial[3] = {r > 1e-6f ? p[0] / r : 0, 0, r > 1e-6f ? p[2] / r : 0};
                const float wantR = (r - c.centreR) / fromCentre, wantY = (p[1] - c.centreY) / fromCentre;
                const float want[3] = {radial[0] * wantR, wantY, radial[2] * wantR};
                const float cosine = std::clamp(n[0] * want[0] + n[1] * want[1] + n[2] * want[2], -1.0f, 1.0f);
                worst = std::max(worst, std::acos(cosine) * 180.0f / pi);
            }
        const float fullStep = c.name == "wide arc" ? 150.0f / 48 : 180.0f / 40;
        EXPECT_LE(worst, 0.5f * fullStep + 0.05f);
    }
}

// A lathe whose narrow rings take fewer steps round stays closed where the rings of
// different steps meet, joining neighbouring corners only, keeps every ring within the
// roundness of its circle (or at the full steps), and every triangle faces the way its
// normals light it.
TEST(Lathe, NarrowRingsTakeFewerStepsAndTheSurfaceStaysClosed) {
    Profile p;
    p.push_back({0, 0, true});
    p.push_back({3.0f, 0, true});
    p.push_back({3.0f, 0.4f});
    p.push_back({1.6f, 1.5f});
    p.push_back({0.8f, 3.0f});
    p.push_back({0.8f, 4.0f, true});
    p.push_back({2.0f, 4.2f});
    p.push_back({1.2f, 5.0f});
    p.push_back({0, 5.4f, true});
    constexpr int segments = 16;
    constexpr float roundness = 0.07f;
    Mesh turned, uniform;
    turned.useGroup("Turned", 0);
    uniform.useGroup("Uniform", 0);
    addLathe(turned, p, segments, 1.0f, 0, roundness);
    addLathe(uniform, p, segments, 1.0f);
    const Ms3dModelData m = turned.toModel({});
    EXPECT_LT(m.triangles.size(), uniform.toModel({}).triangles.size());

    std::map<std::pair<int, int>, int> directed;
    int away = 0;
    for (const Ms3dTriangle& t : m.triangles) {
        for (int k = 0; k < 3; ++k) ++directed[{t.vertexIndices[k], t.vertexIndices[(k + 1) % 3]}];
        const float* a = m.vertices[t.vertexIndices[0]].position;
        const float* b = m.vertices[t.vertexIndices[1]].position;
        const float* c = m.vertices[t.vertexIndices[2]].position;
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float g[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        float lit = 0;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i) lit += g[i] * t.normals[k][i];
        if (lit <= 0) ++away;
        // No triangle reaches round further than one step of the coarsest ring (45 degrees).
        float angles[3];
        int off = 0;
        for (const float* q : {a, b, c})
            if (std::hypot(q[0], q[2]) > 1e-4f) angles[off++] = std::atan2(-q[2], q[0]);
        for (int i = 0; i < off; ++i)
            for (int j = 0; j < i; ++j) {
                float d = std::fabs(angles[i] - angles[j]);
                d = std::min(d, 2 * pi - d);
                EXPECT_LE(d, 2 * pi / 8 + 1e-4f);
            }
    }
    EXPECT_EQ(away, 0);
    for (const auto& [edge, count] : directed) {
        auto back = directed.find({edge.second, edge.first});
        EXPECT_TRUE(count == 1 && back != directed.end() && back->second == 1) << "edge " << edge.first << "-" << edge.second;
    }

    // The steps of each ring, counted from the corners at its height and radius.
    std::map<std::pair<int, int>, std::set<int>> rings;
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const float* q = m.vertices[i].position;
        const float r = std::hypot(q[0], q[2]);
        if (r > 1e-4f) rings[{int(std::lround(q[1] * 1000)), int(std::lround(r * 1000))}].insert(int(i));
    }
    EXPECT_EQ(rings.size(), p.size() - 2);
    std::set<int> stepCounts;
    for (const auto& [ring, corners] : rings) {
        const float r = float(ring.second) / 1000;
        const int n = int(corners.size());
        stepCounts.insert(n);
        EXPECT_EQ(n % 4, 0) << "ring of radius " << r;
        EXPECT_TRUE(n == segments || r * (1 - std::cos(pi / float(n))) <= roundness) << "ring of radius " << r << ": " << n;
        // Fewer steps would do too: not the fewest.
        if (n > 8) {
            EXPECT_GT(r * (1 - std::cos(pi / float(n - 4))), roundness) << "ring of radius " << r << ": " << n;
        }
    }
    EXPECT_EQ(stepCounts, (std::set<int>{8, 12, 16}));
}

}  // namespace
