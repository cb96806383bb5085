#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "unit/audio_capture.h"

using namespace audiotest;

namespace {
constexpr int fullScale = 32767;

// The WAV with one little-endian field of width bytes changed, at an offset from the start of a chunk.
std::vector<uint8_t> withField(const std::vector<uint8_t>& wav, const char* chunk, size_t offset, uint32_t value,
                               int width = 4) {
    std::vector<uint8_t> bytes = wav;
    auto found = std::search(bytes.begin(), bytes.end(), chunk, chunk + 4);
    EXPECT_NE(found, bytes.end()) << chunk;
    size_t at = static_cast<size_t>(found - bytes.begin()) + offset;
    for (int i = 0; i < width && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

// Plays first, then second a fifth of a second later, and returns what the next second holds.
Heard playFifthOfASecondApart(DiskAudio& disk, uint32_t first, uint32_t second) {
    disk.runFrames(2048);
    audioPlaySample(first, 0);
    disk.runFrames(44100 / 5);
    audioPlaySample(second, 0);
    disk.runFrames(44100);
    return listen(disk.finish());
}

// SDL and the mixer allocate through these, so a test sees the largest block they ask for.
std::atomic<size_t> largestAllocation{0};
void note(size_t size) {
    size_t seen = largestAllocation.load();
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
}
void* countingMalloc(size_t size) {
    note(size);
    return std::malloc(size);
}
void* countingCalloc(size_t count, size_t size) {
    note(count * size);
    return std::calloc(count, size);
}
void* countingRealloc(void* block, size_t size) {
    note(size);
    return std::realloc(block, size);
}
void countingFree(void* block) { std::free(block); }

// The bytes SDL and the mixer hold at a moment: each block carries its size in front.
std::atomic<int64_t> liveBytes{0};
constexpr size_t sizeHeader = 16;  // keeps the blocks as aligned as malloc's
void* trackedMalloc(size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + sizeHeader));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = size;
    liveBytes += static_cast<int64_t>(size);
    return block + sizeHeader;
}
void trackedFree(void* block) {
    if (!block) return;
    auto* start = static_cast<unsigned char*>(block) - sizeHeader;
    liveBytes -= static_cast<int64_t>(*reinterpret_cast<size_t*>(start));
    std::free(start);
}
void* trackedCalloc(size_t count, size_t size) {
    void* block = trackedMalloc(count * size);
    if (block) std::memset(block, 0, count * size);
    return block;
}
void* trackedRealloc(void* block, size_t size) {
    if (!block) return trackedMalloc(size);
    auto* start = static_cast<unsigned char*>(block) - sizeHeader;
    const size_t old = *reinterpret_cast<size_t*>(start);
    auto* moved = static_cast<unsigned char*>(std::realloc(start, size + sizeHeader));
    if (!moved) return nullptr;
    *reinterpret_cast<size_t*>(moved) = size;
    liveBytes += static_cast<int64_t>(size) - static_cast<int64_t>(old);
    return moved + sizeHeader;
}
}  // namespace

TEST(Audio, SoxWavPlaysAtItsOwnRateAndVolume) {
    TempDir dir;
    DiskAudio disk(dir);
    // Half the output rate, so a sample played at the device rate would sound an octave up
    // and last half as long.
    std::vector<uint8_t> wav = soxWav(dir, "tone.wav", 22050, "0.25 sine 1000 vol 0.5");
    ASSERT_TRUE(audioInit(44100));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    ASSERT_EQ(rate, 44100);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(format, AUDIO_S16LSB);

    uint32_t sample = audioLoadSample(wav.data(), wav.size());
    ASSERT_NE(sample, 0u);
    AudioSampleInfo info;
    ASSERT_TRUE(audioGetSampleInfo(sample, info));
    EXPECT_EQ(info.maxPlaybacks, 1u);
    EXPECT_NEAR(info.length, 11025 * 4, 64);  // 0.25 s of 16-bit stereo at 44100 Hz

    disk.runFrames(2048);
    audioPlaySample(sample, 0);
    disk.runFrames(44100 / 2);
    Heard heard = listen(disk.finish());

    ASSERT_GE(heard.firstFrame, 0) << "nothing was heard";
    long frames = heard.lastFrame - heard.firstFrame + 1;
    EXPECT_NEAR(frames, 11025, 100);
    EXPECT_NEAR(heard.signChangesLeft, 2 * 250, 6);  // 1000 Hz for 0.25 s
    EXPECT_NEAR(heard.peakLeft, fullScale / 2, fullScale / 50);
    EXPECT_EQ(heard.peakLeft, heard.peakRight);
}

// Noise never repeats, so two overlapping playbacks of it add up past the peak of one.
TEST(Audio, ASecondPlayOfTheSameSampleTakesOverTheFirst) {
    TempDir dir;
    DiskAudio disk(dir);
    std::vector<uint8_t> wav = soxWav(dir, "noise.wav", 44100, "0.5 whitenoise vol 0.3");
    const int onePlayback = wavPeak(wav);
    ASSERT_TRUE(audioInit(44100));
    uint32_t first = audioLoadSample(wav.data(), wav.size());
    uint32_t copy = audioLoadSample(wav.data(), wav.size());
    ASSERT_NE(first, 0u);
    ASSERT_NE(copy, 0u);
    ASSERT_NE(first, copy);

    Heard same = playFifthOfASecondApart(disk, first, first);

    ASSERT_GE(same.firstFrame, 0) << "nothing was heard";
    EXPECT_LE(same.peakLeft, onePlayback);
    // The second playback ran to its end: about 0.2 s of the first, then the whole second.
    EXPECT_GT(same.lastFrame - same.firstFrame, 44100 * 6 / 10);

    // The same two plays on two different samples do overlap, which the check above would see.
    DiskAudio again(dir);
    ASSERT_TRUE(audioInit(44100));
    first = audioLoadSample(wav.data(), wav.size());
    copy = audioLoadSample(wav.data(), wav.size());
    Heard two = playFifthOfASecondApart(again, first, copy);
    EXPECT_GT(two.peakLeft, onePlayback * 6 / 5);
}

TEST(Audio, RefusesDataThatIsNotACompleteWav) {
    TempDir dir;
    DiskAudio disk(dir);
    std::vector<uint8_t> wav = soxWav(dir, "tone.wav", 44100, "0.05 sine 440");
    std::vector<uint8_t> aiff;
    {
        std::string path = dir.file("tone.aiff");
        ASSERT_EQ(std::system(("sox -D -n -r 44100 -c 1 -b 16 '" + path + "' synth 0.05 sine 440").c_str()), 0);
        aiff = readFileBytes(path);
    }
    // Not opened yet: nothing can be loaded.
    EXPECT_EQ(audioLoadSample(wav.data(), wav.size()), 0u);

    ASSERT_TRUE(audioInit(44100));
    std::vector<uint8_t> headerOnly(wav.begin(), wav.begin() + 12);
    std::vector<uint8_t> notWave = wav;
    notWave[8] = 'X';
    std::vector<uint8_t> noData(wav.begin(), std::search(wav.begin(), wav.end(), "data", "data" + 4));
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> refused = {
        {"empty", {}},
        {"RIFF header alone", headerOnly},
        {"RIFF of another kind", notWave},
        {"an AIFF file", aiff},
        {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"no data chunk", noData},
    };
    for (const auto& [what, bytes] : refused) {
        EXPECT_EQ(audioLoadSample(bytes.data(), bytes.size()), 0u) << what;
    }
    EXPECT_NE(audioLoadSample(wav.data(), wav.size()), 0u);

    // Handles that do not exist play nothing and have no information.
    AudioSampleInfo info;
    EXPECT_FALSE(audioGetSampleInfo(0, info));
    EXPECT_FALSE(audioGetSampleInfo(2, info));
    audioPlaySample(0, 0);
    audioPlaySample(99, 0);
    disk.runFrames(4096);
    Heard heard = listen(disk.finish());
    EXPECT_EQ(heard.firstFrame, -1);
}

// A few bytes whose headers claim huge sizes or rates must be refused before the decoder
// allocates what they claim (the data chunk below asks for 3 GB; a 1 Hz rate would grow the
// samples 44100 times on conversion).
TEST(Audio, ClaimedSizesAndRatesDoNotDriveAllocations) {
    // Before any other SDL call in this process: every later allocation goes through them.
    ASSERT_EQ(SDL_SetMemoryFunctions(countingMalloc, countingCalloc, countingRealloc, countingFree), 0);
    TempDir dir;
    DiskAudio disk(dir);
    std::vector<uint8_t> wav = soxWav(dir, "tone.wav", 44100, "0.2 sine 440");
    ASSERT_TRUE(audioInit(44100));
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> claims = {
        {"data chunk of 3 GB", withField(wav, "data", 4, 0xC0C0C0C0u)},
        {"format chunk of 2 GB", withField(wav, "fmt ", 4, 0x7FFFFFF0u)},
        {"a rate of 1 Hz", withField(wav, "fmt ", 12, 1)},
        {"a rate of 4 GHz", withField(wav, "fmt ", 12, 0xFFFFFFFFu)},
        {"65535 channels", withField(wav, "fmt ", 10, 0xFFFF, 2)},
    };
    for (const auto& [what, bytes] : claims) {
        largestAllocation = 0;
        EXPECT_EQ(audioLoadSample(bytes.data(), bytes.size()), 0u) << what;
        EXPECT_LT(largestAllocation.load(), size_t{16} << 20) << what;
    }
    largestAllocation = 0;
    EXPECT_NE(audioLoadSample(wav.data(), wav.size()), 0u);
    EXPECT_LT(largestAllocation.load(), size_t{16} << 20);
}

// A sound at half the device's rate, mono: the mixer converts it for the 44100 Hz stereo device
// in a buffer sized for its worst case. A loaded sample keeps only its converted samples, and
// all of them play.
TEST(Audio, ALoadedSampleKeepsOnlyItsConvertedSamples) {
    // Before any other SDL call in this process: every later allocation goes through them.
    ASSERT_EQ(SDL_SetMemoryFunctions(trackedMalloc, trackedCalloc, trackedRealloc, trackedFree), 0);
    TempDir dir;
    DiskAudio disk(dir);
    std::vector<uint8_t> wav = soxWav(dir, "tone.wav", 22050, "0.5 sine 1000 vol 0.5");
    ASSERT_TRUE(audioInit(44100));

    const int64_t before = liveBytes.load();
    uint32_t sample = audioLoadSample(wav.data(), wav.size());
    ASSERT_NE(sample, 0u);
    const int64_t kept = liveBytes.load() - before;
    AudioSampleInfo info;
    ASSERT_TRUE(audioGetSampleInfo(sample, info));
    EXPECT_NEAR(info.length, 22050 * 4, 64);  // 0.5 s of 16-bit stereo at 44100 Hz
    // The samples, the chunk record and the mixer's channel records; no conversion space.
    EXPECT_LE(kept, static_cast<int64_t>(info.length) + 4096);

    disk.runFrames(2048);
    audioPlaySample(sample, 0);
    disk.runFrames(44100);
    Heard heard = listen(disk.finish());
    ASSERT_GE(heard.firstFrame, 0) << "nothing was heard";
    EXPECT_NEAR(heard.lastFrame - heard.firstFrame + 1, 22050, 100);
    EXPECT_NEAR(heard.signChangesLeft, 2 * 500, 8);  // 1000 Hz for 0.5 s
    EXPECT_NEAR(heard.peakLeft, fullScale / 2, fullScale / 50);
}
