/*
 * Builds fractal noise by hashing lattice points to fixed values, blending smoothly between the
 * four around a position and summing octaves of that. No state is kept, so calls may come in any
 * order.
 */
#include "kit/noise.h"

#include <cmath>

namespace {

uint32_t hash3(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The upper 24 bits fit a float exactly, so the result stays below 1.
float unitHash(int x, int y, uint32_t seed) { return float(hash3(x, y, seed) >> 8) / 16777216.0f; }

// Value noise on a lattice that wraps after periodX by periodY cells (0: no wrap), in 0..1.
float latticeNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - float(xi), fy = y - float(yi);
    // % keeps the sign in C++, so p is added: -1 with period 8 becomes 7.
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    int x0 = wrap(xi, periodX), x1 = wrap(xi + 1, periodX), y0 = wrap(yi, periodY), y1 = wrap(yi + 1, periodY);
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = unitHash(x0, y0, seed), b = unitHash(x1, y0, seed), c = unitHash(x0, y1, seed), d = unitHash(x1, y1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace


float fractalNoise(float x, float y, int octaves, int periodX, int periodY, uint32_t seed) {
    float sum = 0, amp = 1, total = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        // The period grows with the frequency, so all octaves repeat over the same distance.
        sum += amp * latticeNoise(x * f, y * f, periodX * int(f), periodY * int(f), seed + uint32_t(o) * 101u);
        total += amp;
        amp *= 0.5f;
        f *= 2;
    }
    return sum / total;
}
