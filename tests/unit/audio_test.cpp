#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio.h"
#include "unit/audio_capture.h"

using namespace audiotest;

namespace {
constexpr int fullScale = 32767;
}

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

    disk.runFrames(2048);
    audioPlaySample(first, 0);
    disk.runFrames(44100 / 5);
    audioPlaySample(first, 0);
    disk.runFrames(44100);
    Heard same = listen(disk.finish());

    ASSERT_GE(same.firstFrame, 0) << "nothing was heard";
    EXPECT_LE(same.peakLeft, onePlayback);
    // The second playback ran to its end: about 0.2 s of the first, then the whole second.
    EXPECT_GT(same.lastFrame - same.firstFrame, 44100 * 6 / 10);

    // The same two plays on two different samples do overlap, which the check above would see.
    DiskAudio again(dir);
    ASSERT_TRUE(audioInit(44100));
    first = audioLoadSample(wav.data(), wav.size());
    copy = audioLoadSample(wav.data(), wav.size());
    again.runFrames(2048);
    audioPlaySample(first, 0);
    again.runFrames(44100 / 5);
    audioPlaySample(copy, 0);
    again.runFrames(44100);
    Heard two = listen(again.finish());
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
    // Chunk fields are little-endian 32-bit values; a few bytes that claim 3 GB of samples
    // must not reach the decoder, which would allocate what the header claims.
    auto withField = [&](const char* chunk, size_t offset, uint32_t value) {
        std::vector<uint8_t> bytes = wav;
        auto found = std::search(bytes.begin(), bytes.end(), chunk, chunk + 4);
        EXPECT_NE(found, bytes.end()) << chunk;
        size_t at = static_cast<size_t>(found - bytes.begin()) + offset;
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    std::vector<uint8_t> noData(wav.begin(), std::search(wav.begin(), wav.end(), "data", "data" + 4));
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> refused = {
        {"empty", {}},
        {"RIFF header alone", headerOnly},
        {"RIFF of another kind", notWave},
        {"an AIFF file", aiff},
        {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"data chunk longer than the file", withField("data", 4, 0xC0C0C0C0u)},
        {"format chunk longer than the file", withField("fmt ", 4, 0x7FFFFFF0u)},
        {"no data chunk", noData},
        {"a rate of 1 Hz", withField("fmt ", 12, 1)},
        {"a rate of 4 GHz", withField("fmt ", 12, 0xFFFFFFFFu)},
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
