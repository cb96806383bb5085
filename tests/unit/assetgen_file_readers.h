#pragma once
// The generator's BMP and WAV files are read with the tests' strict readers; what only the
// generator promises (power-of-two texture sides) is checked here.
#include "support/bmp_reader.h"
#include "support/wav_reader.h"

inline bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
