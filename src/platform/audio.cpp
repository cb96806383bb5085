#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/asset_budget.h"

namespace {
struct LoadedSample {
    Mix_Chunk* chunk = nullptr;
    AudioSampleInfo info;
};

// Sample handle h is samples[h - 1] and plays on mixer channel h - 1. Written only while
// the game loads its sounds; read-only once playback starts.
std::vector<LoadedSample> samples;
bool deviceOpen = false;

LoadedSample* findSample(uint32_t sample) {
    if (sample == 0 || sample > samples.size()) return nullptr;
    return &samples[sample - 1];
}

uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// What the chunks of a WAV image declare: enough to know, before the mixer decodes and
// converts it, how many frames it can hold.
struct WavShape {
    uint32_t channels = 0;
    uint32_t rate = 0;
    uint32_t formatTag = 0;
    uint32_t bitsPerSample = 0;
    uint64_t dataBytes = 0;  // the largest data chunk
};

constexpr uint32_t wavePcm = 1, waveFloat = 3, waveALaw = 6, waveMuLaw = 7, waveExtensible = 0xFFFE;

// Only WAV images go to the mixer (it would also try other formats on any bytes), and only
// those whose chunks lie inside the data: the decoder allocates what a chunk header claims,
// so a few bytes could otherwise ask for gigabytes. Channel counts and rates are kept to
// what a sound effect can have, which also bounds the growth on conversion to the output.
bool readSoundWav(const uint8_t* data, size_t size, WavShape& shape) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    bool hasFormat = false, hasSamples = false;
    size_t at = 12;
    while (size - at >= 8) {
        const uint8_t* chunk = data + at;
        uint32_t length = read32(chunk + 4);
        if (length > size - at - 8) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) return false;
            uint32_t channels = read16(chunk + 10);
            uint32_t rate = read32(chunk + 12);
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return false;
            if (!hasFormat) {
                shape.channels = channels;
                shape.rate = rate;
                shape.formatTag = read16(chunk + 8);
                shape.bitsPerSample = read16(chunk + 22);
                // The extensible format names the real one in the first two bytes of its GUID.
                if (shape.formatTag == waveExtensible && length >= 40) shape.formatTag = read16(chunk + 8 + 24);
            }
            hasFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (length > shape.dataBytes) shape.dataBytes = length;
            hasSamples = true;
        }
        at += 8 + static_cast<size_t>(length) + (length & 1);
        if (at > size) break;  // the pad byte of the last chunk may be missing
    }
    return hasFormat && hasSamples;
}

// The most frames the decoder can make of the data: whole samples for the plain formats, and
// for the compressed ones (4-bit ADPCM, with a sample or two in each block header) never
// more than three per byte and channel.
uint64_t maxDecodedFrames(const WavShape& shape) {
    const bool plain = shape.formatTag == wavePcm || shape.formatTag == waveFloat || shape.formatTag == waveALaw ||
                       shape.formatTag == waveMuLaw;
    if (plain) {
        const uint64_t sampleBytes = shape.bitsPerSample < 8 ? 1 : (shape.bitsPerSample + 7) / 8;
        return shape.dataBytes / (sampleBytes * shape.channels);
    }
    return (shape.dataBytes * 3 + shape.channels - 1) / shape.channels;
}

// The device's format, which every sample is converted to.
struct OutputFormat {
    uint64_t rate = 0;
    uint64_t frameBytes = 0;
};

bool outputFormat(OutputFormat& output) {
    int rate = 0, channels = 0;
    uint16_t format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return false;
    output.rate = static_cast<uint64_t>(rate);
    output.frameBytes = uint64_t{SDL_AUDIO_BITSIZE(format) / 8u} * static_cast<uint64_t>(channels);
    return true;
}

// Checks the limits before anything is decoded, so that the mixer's conversion never sees
// sizes that overflow its 32-bit lengths and the result fits in the asset budget.
bool withinSoundLimits(const WavShape& shape, const OutputFormat& output) {
    const uint64_t frames = maxDecodedFrames(shape);
    if (frames > uint64_t{maxSoundSeconds} * shape.rate || frames * shape.channels > maxSoundSamples) {
        std::fprintf(stderr, "Sound of up to %llu frames at %u Hz in %u channels is over the limit of %u seconds.\n",
                     static_cast<unsigned long long>(frames), shape.rate, shape.channels, maxSoundSeconds);
        return false;
    }
    const uint64_t bytesAfterConversion = (frames * output.rate / shape.rate + 1) * output.frameBytes;
    if (!assetMemoryFits(bytesAfterConversion)) {
        std::fprintf(stderr, "Sound of up to %llu bytes does not fit in the memory left for assets.\n",
                     static_cast<unsigned long long>(bytesAfterConversion));
        return false;
    }
    return true;
}

// The mixer converts into a buffer sized for the worst case of its conversion steps (several
// times the converted samples) and keeps that whole buffer with the chunk; only the first alen
// bytes are ever played. The rest goes back to the allocator.
void keepOnlyTheSamples(Mix_Chunk& chunk) {
    if (!chunk.allocated || !chunk.abuf || chunk.alen == 0) return;
    void* fitted = SDL_realloc(chunk.abuf, chunk.alen);
    if (fitted) chunk.abuf = static_cast<Uint8*>(fitted);
}

int mixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;
    if (volume >= 1.0f) return MIX_MAX_VOLUME;
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

bool audioInit(int rate) {
    if (deviceOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // About 23 ms of buffering at 44100 Hz keeps a move's sound close to the move.
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceOpen = true;
    return true;
}

bool audioIsOpen() { return deviceOpen; }

uint32_t audioLoadSample(const uint8_t* data, size_t size) {
    if (!deviceOpen) return 0;
    if (size > maxSoundFileBytes) {
        std::fprintf(stderr, "Sound of %zu bytes is over the limit of %u bytes.\n", size, maxSoundFileBytes);
        return 0;
    }
    WavShape shape;
    OutputFormat output;
    if (!readSoundWav(data, size, shape) || !outputFormat(output) || !withinSoundLimits(shape, output)) return 0;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!source) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) return 0;
    keepOnlyTheSamples(*chunk);
    // What the sample keeps: at most the time limit in the output format (with a few frames of
    // slack for the resampler), and charged to the budget.
    const uint64_t limitBytes = (uint64_t{maxSoundSeconds} * output.rate + 1024) * output.frameBytes;
    if (chunk->alen > limitBytes || !takeAssetMemory(chunk->alen)) {
        std::fprintf(stderr, "Sound of %u bytes after conversion is over its limits.\n", chunk->alen);
        Mix_FreeChunk(chunk);
        return 0;
    }
    if (Mix_AllocateChannels(static_cast<int>(samples.size() + 1)) < static_cast<int>(samples.size() + 1)) {
        giveBackAssetMemory(chunk->alen);
        Mix_FreeChunk(chunk);
        return 0;
    }
    LoadedSample loaded;
    loaded.chunk = chunk;
    loaded.info.length = chunk->alen;
    samples.push_back(loaded);
    return static_cast<uint32_t>(samples.size());
}

bool audioGetSampleInfo(uint32_t sample, AudioSampleInfo& info) {
    const LoadedSample* loaded = findSample(sample);
    if (!loaded) return false;
    info = loaded->info;
    return true;
}

bool audioSetSampleInfo(uint32_t sample, const AudioSampleInfo& info) {
    LoadedSample* loaded = findSample(sample);
    if (!loaded) return false;
    // The length and the one-channel rule belong to the sample, not to the caller.
    loaded->info.volume = info.volume;
    loaded->info.minDistance = info.minDistance;
    Mix_VolumeChunk(loaded->chunk, mixerVolume(info.volume));
    return true;
}

void audioPanGains(int32_t pan, uint8_t& left, uint8_t& right) {
    if (pan < -100) pan = -100;
    if (pan > 100) pan = 100;
    left = static_cast<uint8_t>(pan > 0 ? 255 * (100 - pan) / 100 : 255);
    right = static_cast<uint8_t>(pan < 0 ? 255 * (100 + pan) / 100 : 255);
}

void audioPlaySample(uint32_t sample, int32_t pan) {
    const LoadedSample* loaded = findSample(sample);
    if (!deviceOpen || !loaded) return;
    int channel = static_cast<int>(sample - 1);
    uint8_t left = 255, right = 255;
    audioPanGains(pan, left, right);
    // Playing on the sample's own channel stops whatever that channel still plays.
    Mix_HaltChannel(channel);
    Mix_SetPanning(channel, left, right);
    Mix_PlayChannel(channel, loaded->chunk, 0);
}

void audioFreeSamples() {
    if (deviceOpen) Mix_HaltChannel(-1);
    for (LoadedSample& loaded : samples) {
        giveBackAssetMemory(loaded.info.length);
        Mix_FreeChunk(loaded.chunk);
    }
    samples.clear();
}

void audioClose() {
    audioFreeSamples();
    if (!deviceOpen) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}
