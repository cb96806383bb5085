#pragma once
#include <cstdint>
#include <vector>

// A RIFF WAVE file holding 16-bit PCM: the "fmt " chunk (format 1) and one "data" chunk.
// Samples are interleaved when channels is 2.
std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, uint32_t sampleRate, uint16_t channels);
