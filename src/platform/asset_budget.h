#pragma once
// The memory that loaded assets keep for the life of the program: texture texels (as the
// driver holds them, 4 bytes each), model geometry (the model's arrays and the copy its
// display lists make) and decoded sounds. The per-asset limits of each loader bound one
// load; this budget bounds their sum, which the catalogue would otherwise multiply (158
// models, each loading its own textures). The game's own pack takes about 53 MB of it. A
// load that does not fit fails as a load over its limits does, with the reason on stderr.
#include <atomic>
#include <cstdint>

inline uint64_t assetMemoryLimit = 512ull << 20;  // changed only by tests, before any load
inline std::atomic<uint64_t> assetMemoryHeld{0};

inline bool assetMemoryFits(uint64_t bytes) {
    const uint64_t held = assetMemoryHeld.load();
    return held <= assetMemoryLimit && bytes <= assetMemoryLimit - held;
}

// Adds bytes to what is held; false, adding nothing, when they do not fit.
inline bool takeAssetMemory(uint64_t bytes) {
    uint64_t held = assetMemoryHeld.load();
    do {
        if (held > assetMemoryLimit || bytes > assetMemoryLimit - held) return false;
    } while (!assetMemoryHeld.compare_exchange_weak(held, held + bytes));
    return true;
}

inline void giveBackAssetMemory(uint64_t bytes) { assetMemoryHeld.fetch_sub(bytes); }
