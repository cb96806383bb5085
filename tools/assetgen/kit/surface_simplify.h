#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "kit/mesh.h"

// A triangle surface with shared corners, counter-clockwise seen from outside.
struct TriSurface {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> triangles;
};

// Thins out a surface meshed from the signed distance f (negative inside) by collapsing
// edges, cheapest first by the quadric error of the planes they stand for, until
// `targetTriangles` remain or no collapse is left within the limits below. Every vertex a collapse makes is moved onto f = 0. A collapse is
// refused when it would
//  - take a point of a new triangle (corners, edge middles, centre) further than
//    `maxError` from f = 0,
//  - turn a new triangle more than `maxCornerTurn` degrees from the gradient of f at one of
//    its corners: smooth normals taken from the gradient light a triangle by interpolating
//    between its corners, which shows as a wedge of light or shade across a large
//    triangle whose corners face far apart (and lights one from behind past 90 degrees),
//  - join two sheets or pinch the surface (the edge's two ends may share no neighbour
//    beyond the two across the edge's triangles).
// Edges with other than two triangles, and their ends, stay where they are, so a closed
// surface stays closed. Unused points are dropped at the end; the order of the result
// depends on the input alone.
struct SimplifyLimits {
    float maxError;            // how far the surface may stray from f = 0
    float normalSpread;        // the half-width of the differences the gradient is taken with
    float maxCornerTurn = 60;  // degrees, below 90
    // Triangles with every edge shorter than this, too small on screen to show a wedge,
    // may turn up to 75 degrees (still lit from the front).
    float smallEdge = 0;
    // No collapse makes an edge longer than this (0: no limit): a long triangle shades
    // a visible wedge even where its corners turn little.
    float maxEdge = 0;
    size_t targetTriangles = 0;  // 0: as few as the limits allow
};
void simplifySurface(TriSurface& surface, const std::function<float(Vec3)>& f, const SimplifyLimits& limits);

// The unit gradient of f at p by central differences of half-width h.
Vec3 distanceGradient(const std::function<float(Vec3)>& f, Vec3 p, float h);
