/*
 * Draws from one atomic state word, so all threads share a single sequence.
 */
#include "platform/random.h"

#include <atomic>

namespace {
std::atomic<uint32_t> randomState{1};
}

void seedRandom(uint32_t seed) { randomState.store(seed, std::memory_order_relaxed); }

int nextRandom() {
    uint32_t state = randomState.load(std::memory_order_relaxed);
    uint32_t next;
    do {
        // A failed exchange reloads state, so next is computed afresh. From seed 1 the first value
        // is 2745024 >> 16 = 41.
        next = state * 214013u + 2531011u;
    } while (!randomState.compare_exchange_weak(state, next, std::memory_order_relaxed));
    return static_cast<int>((next >> 16) & 0x7FFF);
}

// The 64-bit product cannot overflow; for n = 6 the top value 32767 gives 5.
int randomChoice(int n) { return static_cast<int>((static_cast<int64_t>(nextRandom()) * n) / 32768); }
