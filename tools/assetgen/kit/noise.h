#pragma once
#include <algorithm>
#include <cstdint>

// Deterministic noise and easing for the procedural textures: the same arguments give the
// same values on every run.

// Value noise on a lattice that wraps after periodX by periodY cells (0: no wrap), summed
// over octaves, each twice as fine and half as strong; in 0..1.
float fractalNoise(float x, float y, int octaves, int periodX, int periodY, uint32_t seed);

// 0 below a, 1 above b, a smooth S-curve between.
inline float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
