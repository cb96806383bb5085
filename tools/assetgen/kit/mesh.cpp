/*
 * Collects triangles into named groups, turns profiles into lathed surfaces and converts the
 * result into an indexed model. The profile helpers append points, addLathe joins their rings
 * through addTriangle, and toModel merges equal positions at the end. Until then each triangle
 * owns its three corners, so transform can change them without regard to sharing. The current
 * group carries over between calls, so useGroup has to come before the triangles meant for it.
 */
#include "kit/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float length(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 normalize(Vec3 a) {
    float l = length(a);
    // A zero vector has no direction; it becomes straight up instead of dividing by zero.
    return l > 0 ? a * (1.0f / l) : Vec3{0, 1, 0};
}

void Mesh::useGroup(const std::string& name, int material) {
    for (size_t i = 0; i < groups_.size(); ++i) {
        // A group that exists keeps the material it was created with; the one passed here is then
        // ignored.
        if (groups_[i].first == name) {
            currentGroup_ = int(i);
            return;
        }
    }
    groups_.push_back({name, material});
    currentGroup_ = int(groups_.size()) - 1;
}

void Mesh::addTriangle(const Corner& a, const Corner& b, const Corner& c) {
    if (currentGroup_ < 0) useGroup("default", 0);
    triangles_.push_back({{a, b, c}, currentGroup_});
}

void Mesh::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    // The quad is split along a–c, so the corners must follow its outline in order for both halves
    // to face the same way.
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void Mesh::append(const Mesh& other) {
    // The other mesh's group names and materials are not carried over.
    for (const Tri& t : other.triangles_) addTriangle(t.c[0], t.c[1], t.c[2]);
}

void Mesh::transform(const std::function<Vec3(Vec3)>& f, const std::function<Vec3(Vec3)>& n) {
    for (Tri& t : triangles_) {
        for (Corner& c : t.c) {
            c.position = f(c.position);
            // The corner order is left alone, so an f that mirrors the mesh also turns its faces
            // round.
            c.normal = normalize(n(c.normal));
        }
    }
}

Ms3dModelData Mesh::toModel(const std::vector<Ms3dMaterial>& materials) const {
    Ms3dModelData m;
    m.materials = materials;
    // Groups go out in creation order, empty ones included, because the triangles refer to them by
    // that position.
    for (const auto& g : groups_) {
        Ms3dGroup group;
        group.name = g.first;
        group.materialIndex = int8_t(g.second);
        m.groups.push_back(group);
    }
    // An ordered map keeps the vertex order a function of the geometry alone.
    std::map<std::tuple<float, float, float>, uint32_t> index;
    for (const Tri& t : triangles_) {
        Ms3dTriangle out;
        for (int k = 0; k < 3; ++k) {
            const Corner& c = t.c[k];
            // Positions match only when exactly equal. Normals and texture coordinates stay with
            // the triangle, so corners on a sharp edge or a texture seam can still share a vertex.
            auto key = std::make_tuple(c.position.x, c.position.y, c.position.z);
            auto it = index.find(key);
            uint32_t vi;
            if (it == index.end()) {
                vi = uint32_t(m.vertices.size());
                index.emplace(key, vi);
                Ms3dVertex v;
                v.position[0] = c.position.x;
                v.position[1] = c.position.y;
                v.position[2] = c.position.z;
                m.vertices.push_back(v);
            } else {
                vi = it->second;
            }
            // Held at 65535, as a plain cast would wrap 65536 round to vertex 0.
            out.vertexIndices[k] = uint16_t(std::min<uint32_t>(vi, 0xFFFF));
            out.normals[k][0] = c.normal.x;
            out.normals[k][1] = c.normal.y;
            out.normals[k][2] = c.normal.z;
            out.s[k] = c.s;
            out.t[k] = c.t;
        }
        out.groupIndex = uint8_t(t.group);
        // The size before the push below is this triangle's own index.
        m.groups[size_t(t.group)].triangleIndices.push_back(uint16_t(std::min<size_t>(m.triangles.size(), 0xFFFF)));
        m.triangles.push_back(out);
    }
    return m;
}

Point2 catmullRom(Point2 p0, Point2 p1, Point2 p2, Point2 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    auto cr = [&](float a, float b, float d, float e) {
        // At u = 0 this gives b and at u = 1 it gives d. The slope at b is (d - a) / 2, which the
        // span before shares, so spans join without a kink.
        return 0.5f * (2 * b + (-a + d) * u + (2 * a - 5 * b + 4 * d - e) * u2 + (-a + 3 * b - 3 * d + e) * u3);
    };
    return {cr(p0.first, p1.first, p2.first, p3.first), cr(p0.second, p1.second, p2.second, p3.second)};
}

void profileArc(Profile& p, float centreR, float centreY, float radius, float fromDeg, float toDeg, int steps) {
    // Both ends are included: 4 steps from 0 to 90 degrees give 5 points, 22.5 degrees apart.
    // steps must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(steps)) * float(M_PI) / 180.0f;
        // Rounding in the cosine can put a point that belongs on the axis slightly beyond it, so
        // the radius stops at zero.
        p.push_back({std::max(0.0f, centreR + radius * std::cos(a)), centreY + radius * std::sin(a)});
    }
}

void profileCurve(Profile& p, const std::vector<std::pair<float, float>>& c, int stepsPerSpan) {
    size_t n = c.size();
    for (size_t k = 0; k + 1 < n; ++k) {
        for (int i = 0; i < stepsPerSpan; ++i) {
            // The end spans repeat the end point as their missing neighbour. A span leaves out its
            // own end, which the next one starts with, so 3 controls at 4 steps give 9 points with
            // the last one added below.
            const Point2 q = catmullRom(c[k == 0 ? 0 : k - 1], c[k], c[k + 1], c[std::min(k + 2, n - 1)],
                                        float(i) / float(stepsPerSpan));
            p.push_back({q.first, q.second});
        }
    }
    p.push_back({c[n - 1].first, c[n - 1].second});
}

void addLathe(Mesh& mesh, const Profile& input, int segments, float tScale, float tOffset, float roundness) {
    Profile p;
    for (const ProfilePoint& q : input) {
        // A repeated point would make a segment of length zero and a division by zero below. The
        // merged point stays sharp if either was, and takes the later one's normalAbove, as that
        // one starts the next segment.
        if (!p.empty() && std::fabs(p.back().r - q.r) < 1e-5f && std::fabs(p.back().y - q.y) < 1e-5f) {
            p.back().sharp = p.back().sharp || q.sharp;
            if (q.normalAbove.first != 0 || q.normalAbove.second != 0) p.back().normalAbove = q.normalAbove;
            continue;
        }
        p.push_back(q);
    }
    size_t n = p.size();
    if (n < 2) return;
    std::vector<float> segNr(n - 1), segNy(n - 1), arc(n, 0.0f);
    for (size_t i = 0; i + 1 < n; ++i) {
        float dr = p[i + 1].r - p[i].r, dy = p[i + 1].y - p[i].y, l = std::sqrt(dr * dr + dy * dy);
        // The direction turned a quarter towards the outside: a segment going straight up gets (1,
        // 0), away from the axis. This relies on the profile running from bottom to top.
        segNr[i] = dy / l;
        segNy[i] = -dr / l;
        arc[i + 1] = arc[i] + l;
    }
    // Normal of point i as seen from segment seg (which touches it).
    auto pointNormal = [&](size_t i, size_t seg, float& nr, float& ny) {
        // The tip of a cap points straight up or down, so the triangles meeting there shade alike.
        if ((i == 0 || i == n - 1) && p[i].r < 1e-5f) {
            nr = 0;
            ny = segNy[seg] >= 0 ? 1.0f : -1.0f;
            return;
        }
        const Point2 given = seg < i ? p[i].normalBelow : p[i].normalAbove;
        if (given.first != 0 || given.second != 0) {
            nr = given.first;
            ny = given.second;
            return;
        }
        if (p[i].sharp || i == 0 || i == n - 1) {
            nr = segNr[seg];
            ny = segNy[seg];
            return;
        }
        nr = segNr[i - 1] + segNr[i];
        ny = segNy[i - 1] + segNy[i];
        float l = std::sqrt(nr * nr + ny * ny);
        // The two normals cancel where the profile folds back on itself, and their mean has no
        // direction.
        if (l < 1e-6f) {
            nr = segNr[seg];
            ny = segNy[seg];
        } else {
            nr /= l;
            ny /= l;
        }
    };
    // Steps round each ring: all `segments`, or with a roundness, the fewest (a multiple of
    // four, at least eight) that keep the ring within it of its circle. A ring on the axis
    // takes its neighbour's.
    std::vector<int> steps(n, segments);
    if (roundness > 0) {
        for (size_t i = 0; i < n; ++i) {
            // A ring of k steps strays from its circle by r * (1 - cos(pi / k)). With r 1 and
            // roundness 0.02 that is 0.076 at 8, 0.034 at 12 and 0.019 at 16, so 16 steps are
            // taken if segments allows.
            int k = 8;
            while (k < segments && p[i].r * (1.0f - std::cos(float(M_PI) / float(k))) > roundness) k += 4;
            steps[i] = std::min(k, segments);
        }
        // A second pass, since point 0 may need the count of point 1. Equal counts let a cap take
        // the plain path below.
        for (size_t i = 0; i < n; ++i)
            if (p[i].r <= 1e-5f) steps[i] = i > 0 ? steps[i - 1] : (n > 1 ? steps[1] : segments);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        float nr0, ny0, nr1, ny1;
        pointNormal(i, i, nr0, ny0);
        pointNormal(i + 1, i, nr1, ny1);
        auto corner = [&](size_t pi, int sj, float nr, float ny) {
            const int count = steps[pi];
            // The wrapped angle gives the last corner exactly the first one's position, so toModel
            // merges them, while s below still reaches 1 at the seam.
            float a = 2.0f * float(M_PI) * float(sj % count) / float(count);
            float ca = std::cos(a), sa = std::sin(a);
            Corner c;
            c.position = {p[pi].r * ca, p[pi].y, -p[pi].r * sa};
            c.normal = normalize({nr * ca, ny, -nr * sa});
            c.s = float(sj) / float(count);
            c.t = tOffset + arc[pi] * tScale;
            return c;
        };
        const int lower = steps[i], upper = steps[i + 1];
        if (lower == upper) {
            for (int j = 0; j < lower; ++j) {
                Corner a = corner(i, j, nr0, ny0), b = corner(i, j + 1, nr0, ny0);
                Corner c = corner(i + 1, j + 1, nr1, ny1), d = corner(i + 1, j, nr1, ny1);
                // A ring on the axis is a single point, so the triangle with two corners on it
                // would have no area.
                if (p[i].r > 1e-5f) mesh.addTriangle(a, b, c);
                if (p[i + 1].r > 1e-5f) mesh.addTriangle(a, c, d);
            }
            continue;
        }
        // Rings of different steps: walk round both, always taking the next corner that
        // comes first, so every triangle joins neighbouring corners of the two rings.
        int ja = 0, jb = 0;
        while (ja < lower || jb < upper) {
            // Compares (ja + 1) / lower with (jb + 1) / upper in whole numbers; a tie advances the
            // upper ring. With 8 and 12 steps the upper goes first (12 < 8 fails), then the lower
            // (12 < 16), and 20 triangles close the band.
            const bool advanceLower = jb == upper || (ja < lower && int64_t(ja + 1) * upper < int64_t(jb + 1) * lower);
            if (advanceLower) {
                mesh.addTriangle(corner(i, ja, nr0, ny0), corner(i, ja + 1, nr0, ny0), corner(i + 1, jb, nr1, ny1));
                ++ja;
            } else {
                mesh.addTriangle(corner(i, ja, nr0, ny0), corner(i + 1, jb + 1, nr1, ny1), corner(i + 1, jb, nr1, ny1));
                ++jb;
            }
        }
    }
}
