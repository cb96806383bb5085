// The WAV path: bytes from the pack handed to the audio layer, on SDL's dummy audio driver.
// Each input is tried as it is and with a valid RIFF/WAVE header in front of its chunks, so
// the mixer's WAV parser sees more than the header check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"

namespace {
void tryLoad(const uint8_t* data, size_t size) {
    uint32_t sample = audioLoadSample(data, size);
    if (sample != 0) {
        AudioSampleInfo info;
        if (!audioGetSampleInfo(sample, info)) __builtin_trap();
        info.minDistance = 35.0f;
        audioSetSampleInfo(sample, info);
        audioPlaySample(sample, 0);
    }
    audioFreeSamples();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audioInit(44100)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tryLoad(data, size);
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    wav.insert(wav.end(), data, data + size);
    uint32_t length = static_cast<uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    tryLoad(wav.data(), wav.size());
    return 0;
}
