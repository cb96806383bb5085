/*
 * Runs the asset generators in memory and inspects what they return. Sounds are decoded and
 * measured for order, format, loudness and distinctness, and the rate-doubling resampler is
 * compared with pure sine tones. Overlay, font and sound entries are also generated together to
 * check repeatability and bitmap sizes. The tests build their own entries and share no variables,
 * so they do not depend on running in a given order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/art.h"
#include "assets/sound.h"
#include "kit/resample.h"
#include "unit/assetgen_file_readers.h"

namespace {

std::vector<PackSource> generatedSounds() {
    std::vector<PackSource> entries;
    addSoundAssets(entries);
    return entries;
}

TEST(Sounds, NamesAreTheGamesSoundTableInIdOrder) {
    const std::vector<PackSource> entries = generatedSounds();
    // Asserted rather than expected, because the loop below indexes entries by sound id.
    ASSERT_EQ(entries.size(), size_t(soundIdCount));
    for (int i = 0; i < soundIdCount; ++i) EXPECT_EQ(entries[size_t(i)].name, soundFileNames[i]) << i;
}

TEST(Sounds, ShortCleanSixteenBitPcm) {
    for (const PackSource& e : generatedSounds()) {
        DecodedWav pcm;
        ASSERT_EQ(decodeWav(e.data, pcm), "") << e.name;
        // The mixer's own rate: loading copies the samples rather than resampling them.
        EXPECT_EQ(pcm.rate, 44100u) << e.name;
        EXPECT_EQ(pcm.bits, 16) << e.name;
        EXPECT_EQ(pcm.channels, 1) << e.name;
        // Sample count over rate is a duration only for one channel. At 44100 Hz the limits below
        // admit 4411 to 88199 samples.
        const double seconds = double(pcm.samples.size()) / pcm.rate;
        EXPECT_GT(seconds, 0.1) << e.name;
        EXPECT_LT(seconds, 2.0) << e.name;
        int peak = 0;
        double mean = 0;
        for (int16_t v : pcm.samples) {
            // A sample of -32768 counts as 32768, which fits in int and fails the upper limit
            // below.
            peak = std::max(peak, std::abs(int(v)));
            mean += v;
        }
        mean /= double(pcm.samples.size());
        EXPECT_GT(peak, 16000) << e.name << " is too quiet";
        EXPECT_LT(peak, 32000) << e.name << " clips";
        EXPECT_LT(std::fabs(mean), 600) << e.name << " has a DC offset";
        // Starts and ends at rest, so that playback does not click.
        EXPECT_LT(std::abs(int(pcm.samples.front())), 200) << e.name;
        EXPECT_LT(std::abs(int(pcm.samples.back())), 200) << e.name;
    }
}

// Twice the rate, the same band-limited signal: tones up to near the old Nyquist frequency
// come out as the tone sampled at the new rate, the old samples stay where they were.
TEST(Sounds, UpsamplingTwiceKeepsTheToneAndTheOldSamples) {
    constexpr double pi = 3.14159265358979323846, rate = 22050;
    for (double hz : {50.0, 440.0, 3000.0, 8000.0}) {
        std::vector<double> tone(4000);
        // The 0.3 phase makes the tone start at about 0.296 instead of at a zero crossing.
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(2 * pi * hz * double(i) / rate + 0.3);
        const std::vector<double> twice = upsampleTwice(tone);
        ASSERT_EQ(twice.size(), 2 * tone.size());
        double worst = 0;
        for (size_t j = 200; j + 200 < twice.size(); ++j) {  // away from the silent outside
            // Output j lies at j / (2 * rate) seconds, so output 2i falls at the same instant as
            // input i.
            const double expected = std::sin(2 * pi * hz * double(j) / (2 * rate) + 0.3);
            worst = std::max(worst, std::fabs(twice[j] - expected));
        }
        EXPECT_LT(worst, 0.01) << hz << " Hz";
        // Exact equality, with no tolerance: even outputs must be the input values themselves, not
        // filtered approximations.
        for (size_t i = 0; i < tone.size(); ++i) ASSERT_EQ(twice[2 * i], tone[i]) << hz << " Hz, sample " << i;
    }
}

TEST(Sounds, EveryEffectIsDistinct) {
    std::set<std::vector<uint8_t>> seen;
    for (const PackSource& e : generatedSounds()) EXPECT_TRUE(seen.insert(e.data).second) << e.name << " repeats another";
}

TEST(TwoDimensionalAssets, GeneratedTwiceGiveTheSameBytes) {
    auto all = [] {
        std::vector<PackSource> entries;
        addOverlayAssets(entries);
        addFontSheets(entries);
        addSoundAssets(entries);
        return entries;
    };
    // Both runs happen in one process, so state left behind by the first would show up as a
    // difference in the second.
    const std::vector<PackSource> a = all(), b = all();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_TRUE(a[i].data == b[i].data) << a[i].name;
    }
}

TEST(TwoDimensionalAssets, EveryBitmapIsA24BitPowerOfTwoImage) {
    std::vector<PackSource> entries;
    addOverlayAssets(entries);
    addFontSheets(entries);
    int bitmaps = 0;
    for (const PackSource& e : entries) {
        // The length test must come first: size() - 4 is unsigned and would wrap for a shorter
        // name, making substr throw.
        if (e.name.size() < 4 || e.name.substr(e.name.size() - 4) != ".bmp") continue;
        ++bitmaps;
        DecodedBmp d;
        ASSERT_EQ(decodeBmp(e.data, d), "") << e.name;
        EXPECT_TRUE(isPowerOfTwo(d.width) && isPowerOfTwo(d.height)) << e.name << " " << d.width << "x" << d.height;
    }
    // Without this the test would pass when no entry name ends in .bmp.
    EXPECT_GT(bitmaps, 0);
}

}  // namespace
