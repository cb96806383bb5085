#pragma once
#include <cstdint>

// The game's 15-bit pseudo-random generator (values 0..32767), the classic linear
// congruential one. Safe to call from any thread.
constexpr int randomMax = 32767;
void seedRandom(uint32_t seed);
int nextRandom();
// A choice among n: (x * n) / 32768, truncated.
int randomChoice(int n);
