/*
 * Builds a complete WAV file in memory: a fixed 44-byte header whose sizes are worked out from the
 * sample count, then the samples in little-endian order.
 */
#include "formats/wav_writer.h"
#include "formats/little_endian.h"

namespace {

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, uint32_t sampleRate, uint16_t channels) {
    const uint32_t dataBytes = uint32_t(samples.size()) * 2;
    // Bytes for one sample on all channels: stereo gives 4, which at 44100 Hz makes 176400 bytes
    // per second.
    const uint16_t blockAlign = uint16_t(channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for the form tag, 24 for the format chunk and 8 for
    // the data chunk's header, so 100 mono samples give 236.
    put32(out, 36 + dataBytes + (dataBytes & 1));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);              // PCM
    put16(out, channels);
    put32(out, sampleRate);
    put32(out, sampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, uint16_t(s));
    if (dataBytes & 1) out.push_back(0);  // chunks are padded to even sizes
    return out;
}
