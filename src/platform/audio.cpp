#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <vector>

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

// Only WAV images go to the mixer (it would also try other formats on any bytes), and only
// those whose chunks lie inside the data: the decoder allocates what a chunk header claims,
// so a few bytes could otherwise ask for gigabytes. Channel counts and rates are kept to
// what a sound effect can have, which also bounds the growth on conversion to the output.
bool isSoundWav(const uint8_t* data, size_t size) {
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
            uint32_t channels = static_cast<uint32_t>(chunk[10] | chunk[11] << 8);
            uint32_t rate = read32(chunk + 12);
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return false;
            hasFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            hasSamples = true;
        }
        at += 8 + static_cast<size_t>(length) + (length & 1);
        if (at > size) break;  // the pad byte of the last chunk may be missing
    }
    return hasFormat && hasSamples;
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
    if (!deviceOpen || size > 0x7FFFFFFF || !isSoundWav(data, size)) return 0;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!source) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) return 0;
    if (Mix_AllocateChannels(static_cast<int>(samples.size() + 1)) < static_cast<int>(samples.size() + 1)) {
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
    for (LoadedSample& loaded : samples) Mix_FreeChunk(loaded.chunk);
    samples.clear();
}

void audioClose() {
    audioFreeSamples();
    if (!deviceOpen) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}
