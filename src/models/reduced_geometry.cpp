/*
 * Works in three passes over the corners: the first finds the bounding box and turns away input it
 * cannot cluster, the second adds each corner to the running sum of its cube, the third writes the
 * surviving triangles. The means are complete only once the second pass has ended, so no triangle
 * can be written before then. Triangles keep their input order.
 */
#include "models/reduced_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace {
// Cells per axis are kept below 2^21, so three fit in one 64-bit key.
constexpr double maxCellsPerAxis = 2097151.0;

struct Cluster {
    double sum[3] = {0.0, 0.0, 0.0};
    uint32_t count = 0;
};

uint64_t tripleKey(uint32_t a, uint32_t b, uint32_t c) {
    // The same triangle starting at another corner is the same triangle.
    const uint32_t first = std::min({a, b, c});
    // Rotating, unlike sorting, keeps the winding: (5, 2, 9) becomes (2, 9, 5), while its mirror
    // (5, 9, 2) becomes (2, 5, 9) and so counts as another triangle.
    if (first == b) std::tie(a, b, c) = std::make_tuple(b, c, a);
    else if (first == c) std::tie(a, b, c) = std::make_tuple(c, a, b);
    // Clusters are fewer than 2^21 (a list has at most that many corners here), three fit.
    return (static_cast<uint64_t>(a) << 42) | (static_cast<uint64_t>(b) << 21) | static_cast<uint64_t>(c);
}
}  // namespace

std::vector<InterleavedVertex> clusteredTriangles(const std::vector<InterleavedVertex>& triangles, float cellSize) {
    const size_t corners = triangles.size() - triangles.size() % 3;
    // The negated comparison also catches a NaN cellSize.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize) || corners == 0 || corners >= (size_t{1} << 21))
        return triangles;
    double low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (size_t i = 0; i < corners; ++i)
        for (int axis = 0; axis < 3; ++axis) {
            const double x = triangles[i].position[axis];
            if (!std::isfinite(x)) return triangles;
            low[axis] = std::min(low[axis], x);
            high[axis] = std::max(high[axis], x);
        }
    // A very wide list gets larger cubes, so that a cell index still fits in 21 bits: an extent of
    // 4194302 forces a side of at least 2.
    double cell = cellSize;
    for (int axis = 0; axis < 3; ++axis) cell = std::max(cell, (high[axis] - low[axis]) / maxCellsPerAxis);

    std::vector<uint32_t> clusterOf(corners);
    std::vector<Cluster> clusters;
    std::unordered_map<uint64_t, uint32_t> clusterOfCell;
    for (size_t i = 0; i < corners; ++i) {
        uint64_t key = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const double x = triangles[i].position[axis];
            const auto index = static_cast<uint64_t>(std::min(std::floor((x - low[axis]) / cell), maxCellsPerAxis));
            key = (key << 21) | index;
        }
        // A new cube's number is the current size of clusters, so the entry must be appended at
        // once to keep the two in step.
        const auto [place, added] = clusterOfCell.try_emplace(key, static_cast<uint32_t>(clusters.size()));
        if (added) clusters.emplace_back();
        Cluster& cluster = clusters[place->second];
        for (int axis = 0; axis < 3; ++axis) cluster.sum[axis] += triangles[i].position[axis];
        ++cluster.count;
        clusterOf[i] = place->second;
    }

    std::vector<InterleavedVertex> reduced;
    std::unordered_set<uint64_t> kept;
    for (size_t t = 0; t < corners; t += 3) {
        const uint32_t a = clusterOf[t], b = clusterOf[t + 1], c = clusterOf[t + 2];
        if (a == b || b == c || a == c) continue;
        // Of equal triangles the first in the list stays, with its own normals and texture
        // coordinates.
        if (!kept.insert(tripleKey(a, b, c)).second) continue;
        for (size_t k = 0; k < 3; ++k) {
            InterleavedVertex corner = triangles[t + k];
            const Cluster& cluster = clusters[clusterOf[t + k]];
            for (int axis = 0; axis < 3; ++axis)
                corner.position[axis] = static_cast<float>(cluster.sum[axis] / cluster.count);
            reduced.push_back(corner);
        }
    }
    // Empty when every triangle collapsed, as when all corners share one cube.
    return reduced;
}
