#pragma once
#include <cstddef>
#include <cstdint>

// What the game needs from an audio library, on SDL2_mixer: samples made from WAV images in
// memory and played with a stereo pan. Each sample owns one mixer channel, so a sample never
// plays twice at once: a new playback takes over the one still running.

// The per-sample information the game reads, changes and writes back.
struct AudioSampleInfo {
    uint32_t length = 0;        // bytes of decoded audio in the output format
    uint32_t maxPlaybacks = 1;  // simultaneous playbacks; always 1 (one channel per sample)
    float volume = 1.0f;        // default playback volume, 0..1
    float minDistance = 0.0f;   // kept with the sample; stereo playback does not use it
};

// Opens the default output device at this rate, 16-bit stereo, and starts it. False when no
// device could be opened; samples then fail to load and nothing plays.
bool audioInit(int rate);
bool audioIsOpen();

// Limits on one sound, far above the game's effects (the longest lasts under two seconds):
// a WAV image of at most maxSoundFileBytes, lasting at most maxSoundSeconds and holding at
// most maxSoundSamples samples over all its channels (a minute of 48 kHz stereo). Both are
// checked on what the format and data chunks declare, before the mixer decodes anything:
// converting to the output format multiplies a sound's size by up to about 350 (8-bit mono
// at 1000 Hz to 16-bit stereo at 44100 Hz), which the mixer's 32-bit lengths do not survive
// for long sounds. A minute in the output format is about 10 MB.
constexpr uint32_t maxSoundFileBytes = 16u << 20;
constexpr uint32_t maxSoundSeconds = 60;
constexpr uint64_t maxSoundSamples = 60ull * 48000 * 2;

// A sample from a complete WAV file image (RIFF/WAVE) in memory; the bytes are copied.
// Refused: chunks that run past the data, no format or data chunk, more than 8 channels,
// rates outside 1000..384000 Hz; sounds over the limits above or over what is left of the
// asset budget (platform/asset_budget.h), these with the reason on stderr. 0 when refused,
// when the data is not a WAV the mixer can decode or the device is not open.
uint32_t audioLoadSample(const uint8_t* data, size_t size);
bool audioGetSampleInfo(uint32_t sample, AudioSampleInfo& info);
bool audioSetSampleInfo(uint32_t sample, const AudioSampleInfo& info);

// Left and right gains (0..255) for a pan from -100 (left only) to 100 (right only); the
// side the sound moves away from is turned down linearly, the other stays at full gain.
void audioPanGains(int32_t pan, uint8_t& left, uint8_t& right);

// Plays the sample once at its own rate and volume; pan is clamped to -100..100. Sample 0,
// or one that does not exist, plays nothing.
void audioPlaySample(uint32_t sample, int32_t pan);

// The game keeps its samples and device until the process ends; tests and fuzzers release
// them between runs.
void audioFreeSamples();
void audioClose();
