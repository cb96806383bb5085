/*
 * Turns a signed distance function, negative inside the shape, into mesh triangles. The function
 * is sampled on a regular grid, each cell crossed by the surface gets one point, and each crossed
 * interior grid edge joins the points of its four surrounding cells into two triangles. The result
 * can then be simplified before normals and texture coordinates are worked out for the remaining
 * points and the triangles go into the caller's mesh.
 */
#include "kit/distance_surface.h"

#include <cmath>
#include <cstddef>
#include <vector>

TriSurface gridSurface(const std::function<float(Vec3)>& f, Vec3 lo, Vec3 hi, float cell) {
    // Counts nodes, one more than cells, rounding up so that the grid covers the box: an extent of
    // 1.0 with cells of 0.3 gives 4 cells and 5 nodes, the last at 1.2. The cell size must be
    // above zero.
    const int nx = int(std::ceil((hi.x - lo.x) / cell)) + 1;
    const int ny = int(std::ceil((hi.y - lo.y) / cell)) + 1;
    const int nz = int(std::ceil((hi.z - lo.z) / cell)) + 1;
    auto node = [&](int i, int j, int k) { return Vec3{lo.x + float(i) * cell, lo.y + float(j) * cell, lo.z + float(k) * cell}; };
    auto at = [&](int i, int j, int k) { return (size_t(k) * size_t(ny) + size_t(j)) * size_t(nx) + size_t(i); };
    std::vector<float> value(size_t(nx) * size_t(ny) * size_t(nz));
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) value[at(i, j, k)] = f(node(i, j, k));

    TriSurface out;
    // One point per cell that the surface crosses: the mean of its edge crossings.
    std::vector<int> cellPoint(size_t(nx) * size_t(ny) * size_t(nz), -1);
    // Bit 0 of a corner's number is its x offset, bit 1 its y and bit 2 its z; the edge table
    // relies on this numbering and lists four edges along x, then y, then z.
    static const int cornerOffset[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                           {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                     {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int k = 0; k + 1 < nz; ++k)
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i) {
                float v[8];
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    v[c] = value[at(i + cornerOffset[c][0], j + cornerOffset[c][1], k + cornerOffset[c][2])];
                    inside += v[c] < 0;
                }
                // With all corners on one side there is no crossing, and the cell keeps -1 as its
                // mark for having no point.
                if (inside == 0 || inside == 8) continue;
                Vec3 sum;
                int count = 0;
                for (const auto& e : edges) {
                    const float a = v[e[0]], b = v[e[1]];
                    if ((a < 0) == (b < 0)) continue;
                    // Finds where the distance reaches zero if it changes linearly along the edge:
                    // a = -1 and b = 3 give u = 0.25. The differing signs ensure that a - b is not
                    // zero.
                    const float u = a / (a - b);
                    const Vec3 pa = node(i + cornerOffset[e[0]][0], j + cornerOffset[e[0]][1], k + cornerOffset[e[0]][2]);
                    const Vec3 pb = node(i + cornerOffset[e[1]][0], j + cornerOffset[e[1]][1], k + cornerOffset[e[1]][2]);
                    sum = sum + pa + (pb - pa) * u;
                    ++count;
                }
                cellPoint[at(i, j, k)] = int(out.points.size());
                out.points.push_back(sum * (1.0f / float(count)));
            }

    // The quad of the four cells round a crossed grid edge, wound to face `outward`, split
    // along its shorter diagonal.
    auto emit = [&](int q[4], Vec3 outward) {
        for (int c = 0; c < 4; ++c)
            if (q[c] < 0) return;
        auto p = [&](int c) { return out.points[size_t(q[c])]; };
        // The cross product of the diagonals is the quad's facing; exchanging corners 1 and 3
        // reverses the winding and leaves both diagonals in place.
        if (dot(cross(p(2) - p(0), p(3) - p(1)), outward) < 0) std::swap(q[1], q[3]);
        if (length(p(2) - p(0)) <= length(p(3) - p(1))) {
            out.triangles.push_back({q[0], q[1], q[2]});
            out.triangles.push_back({q[0], q[2], q[3]});
        } else {
            out.triangles.push_back({q[1], q[2], q[3]});
            out.triangles.push_back({q[1], q[3], q[0]});
        }
    };
    // Starts at 1 because the quads reach back to cells at index - 1. Edges starting at a node
    // with index 0 get no quad, so a surface within one cell of the low side, or one running out
    // of the box, is left open there.
    for (int k = 1; k + 1 < nz; ++k)
        for (int j = 1; j + 1 < ny; ++j)
            for (int i = 1; i + 1 < nx; ++i) {
                const float v0 = value[at(i, j, k)];
                // A negative node lies inside, so the way out is towards the next node along the
                // axis; otherwise it is the opposite way.
                const float sign = v0 < 0 ? 1.0f : -1.0f;
                if ((v0 < 0) != (value[at(i + 1, j, k)] < 0)) {
                    // The cells are listed in a ring round the edge, which makes 0-2 and 1-3 the
                    // diagonals that the splitting relies on.
                    int q[4] = {cellPoint[at(i, j - 1, k - 1)], cellPoint[at(i, j, k - 1)], cellPoint[at(i, j, k)],
                                cellPoint[at(i, j - 1, k)]};
                    emit(q, {sign, 0, 0});
                }
                if ((v0 < 0) != (value[at(i, j + 1, k)] < 0)) {
                    int q[4] = {cellPoint[at(i - 1, j, k - 1)], cellPoint[at(i, j, k - 1)], cellPoint[at(i, j, k)],
                                cellPoint[at(i - 1, j, k)]};
                    emit(q, {0, sign, 0});
                }
                if ((v0 < 0) != (value[at(i, j, k + 1)] < 0)) {
                    int q[4] = {cellPoint[at(i - 1, j - 1, k)], cellPoint[at(i, j - 1, k)], cellPoint[at(i, j, k)],
                                cellPoint[at(i - 1, j, k)]};
                    emit(q, {0, 0, sign});
                }
            }
    return out;
}

void addDistanceSurface(Mesh& mesh, const std::function<float(Vec3)>& f, Vec3 lo, Vec3 hi, const DistanceMeshing& how,
                        const std::function<std::pair<float, float>(Vec3)>& uv) {
    TriSurface s = gridSurface(f, lo, hi, how.cell);
    // Runs before the corners are built, so that normals and texture coordinates belong to the
    // final points. A maxError of zero or less keeps the full grid surface.
    if (how.limits.maxError > 0) simplifySurface(s, f, how.limits);
    // One corner per point: triangles meeting at a point share its normal and texture coordinates,
    // so shading runs smoothly across them and a texture seam cannot have two values there.
    std::vector<Corner> corners(s.points.size());
    for (size_t i = 0; i < s.points.size(); ++i) {
        Corner& c = corners[i];
        c.position = s.points[i];
        c.normal = distanceGradient(f, c.position, how.limits.normalSpread);
        const auto st = uv(c.position);
        c.s = st.first;
        c.t = st.second;
    }
    for (const auto& t : s.triangles) {
        const Corner &a = corners[size_t(t[0])], &b = corners[size_t(t[1])], &c = corners[size_t(t[2])];
        // Where the surface folds tighter than the grid, a triangle can come out facing
        // against the gradient; it is turned so that it faces the way its normals light it.
        const Vec3 g = cross(b.position - a.position, c.position - a.position);
        if (dot(g, a.normal + b.normal + c.normal) < 0)
            mesh.addTriangle(a, c, b);
        else
            mesh.addTriangle(a, b, c);
    }
}
