#pragma once
#include <functional>
#include <utility>

#include "kit/mesh.h"
#include "kit/surface_simplify.h"

// The surface where the signed distance f crosses zero (negative inside), found on a grid
// of cell size `cell` over the box [lo, hi]: one point per cell the surface passes, one
// quad per grid edge it crosses. Closed where the surface keeps inside the box, and
// wound counter-clockwise seen from outside.
TriSurface gridSurface(const std::function<float(Vec3)>& f, Vec3 lo, Vec3 hi, float cell);

struct DistanceMeshing {
    float cell;  // the grid the surface is found on
    // The normals are taken with limits.normalSpread. With limits.maxError above zero, the
    // grid's surface is thinned out within the limits (simplifySurface).
    SimplifyLimits limits;
};

// Adds the surface of f to the mesh with normals from the gradient of f. Texture
// coordinates come from uv(position).
void addDistanceSurface(Mesh& mesh, const std::function<float(Vec3)>& f, Vec3 lo, Vec3 hi, const DistanceMeshing& how,
                        const std::function<std::pair<float, float>(Vec3)>& uv);
