// The strict BMP and WAV readers that the asset and sound tests rely on: a reader that took a
// malformed file would let a broken generator or mixer pass those tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gl/model_test_bmp.h"
#include "support/bmp_reader.h"
#include "support/wav_reader.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Writes the low byte first whatever the host's byte order, as BMP and WAV store their numbers.
// The four bytes must already exist: nothing here grows or checks the vector.
void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
void put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
// Takes its bytes by value, so the caller's good file stays intact and each refused case can
// differ from it in one chosen place.
Bytes changed(Bytes b, size_t at, uint32_t v) {
    put32(b, at, v);
    return b;
}
Bytes changed16(Bytes b, size_t at, uint16_t v) {
    put16(b, at, v);
    return b;
}
Bytes changedByte(Bytes b, size_t at, uint8_t v) {
    b[at] = v;
    return b;
}

// A 16-bit PCM file: RIFF header, fmt chunk, data chunk.
Bytes wav(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
    // 44 bytes are the 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte head of the data
    // chunk; the samples follow.
    Bytes b(44, 0);
    std::copy_n("RIFF", 4, b.begin());
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    put32(b, 16, 16);
    put16(b, 20, 1);
    put16(b, 22, channels);
    put32(b, 24, rate);
    put32(b, 28, rate * channels * 2);
    put16(b, 32, uint16_t(channels * 2));
    put16(b, 34, 16);
    std::copy_n("data", 4, b.begin() + 36);
    put32(b, 40, uint32_t(samples.size() * 2));
    for (int16_t s : samples) {
        b.push_back(uint8_t(s));
        // Through uint16_t the shift works on the bit pattern, not on a negative number: -2 is
        // 0xFFFE and is stored as FE FF.
        b.push_back(uint8_t(uint16_t(s) >> 8));
    }
    // Filled in last because it counts everything after its own field: two mono samples make 48
    // bytes, so 40 is written.
    put32(b, 4, uint32_t(b.size() - 8));
    return b;
}
}  // namespace

TEST(TestFileReaders, BmpComesBackTopRowFirstAsRgb) {
    TestPicture picture(3, 2, 0x000000);  // 3 wide: rows carry padding
    // Three different byte values expose swapped red and blue, and marks in opposite corners
    // expose rows or columns read in reverse.
    picture.at(0, 0) = 0x102030;
    picture.at(2, 1) = 0xA0B0C0;
    DecodedBmp decoded;
    ASSERT_EQ(decodeBmp(picture.bmp(), decoded), "");
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.colour(0, 0), 0x102030u);
    EXPECT_EQ(decoded.colour(2, 1), 0xA0B0C0u);
    EXPECT_EQ(decoded.colour(1, 0), 0u);
}

TEST(TestFileReaders, BmpThatTheGameCouldNotDrawIsRefused) {
    const Bytes good = TestPicture(3, 2, 0x808080).bmp();
    // Pixels starting at byte 14 and ending the file: only the offset gives it away.
    const Bytes big = TestPicture(8, 8, 0x808080).bmp();
    // The cut of 40 bytes matches moving the pixel offset from 54 to 14. The 192 bytes of pixels
    // then run from 14 to exactly the end at 206, and the size field is set to 206 too, so no
    // length check can catch it first.
    const Bytes overlapping = changed(changed(Bytes(big.begin(), big.end() - 40), 10, 14), 2, uint32_t(big.size() - 40));
    // Where a file is shortened after its headers, its size field is lowered to match. The reader
    // must then notice the missing pixel byte itself, not just a wrong size.
    const std::vector<std::pair<std::string, Bytes>> refused = {
        {"empty", Bytes{}},
        {"header cut short", Bytes(good.begin(), good.begin() + 40)},
        {"signature not BM", changedByte(good, 1, 'A')},
        {"size field off", changed(good, 2, uint32_t(good.size() + 1))},
        {"32 bits", changed16(good, 28, 32)},
        {"compressed", changed(good, 30, 1)},
        {"top-down", changed(good, 22, uint32_t(-2))},
        {"zero width", changed(good, 18, 0)},
        {"pixels inside the headers", overlapping},
        {"last row cut short", changed(Bytes(good.begin(), good.end() - 1), 2, uint32_t(good.size() - 1))},
    };
    // The reader returns an empty string on success and a message otherwise, so any text counts as
    // a refusal.
    for (const auto& [what, bytes] : refused) {
        DecodedBmp decoded;
        EXPECT_NE(decodeBmp(bytes, decoded), "") << what;
    }
}

TEST(TestFileReaders, WavSamplesComeBackInterleaved) {
    DecodedWav decoded;
    // Two stereo frames with both ends of the 16-bit range, so a lost sign or swapped channels
    // would show.
    ASSERT_EQ(decodeWav(wav(2, 22050, {1, -2, 32767, -32768}), decoded), "");
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.rate, 22050u);
    EXPECT_EQ(decoded.bits, 16);
    EXPECT_EQ(decoded.samples, (std::vector<int16_t>{1, -2, 32767, -32768}));
}

TEST(TestFileReaders, MalformedWavIsRefused) {
    const Bytes good = wav(1, 44100, {100, -100});
    Bytes dataFirst = good;  // the data chunk ahead of the fmt chunk
    // Swaps the 24-byte fmt chunk with the data chunk behind it. The file's length and RIFF size
    // stay right, so only the order is wrong.
    std::rotate(dataFirst.begin() + 12, dataFirst.begin() + 36, dataFirst.end());
    // The wrong numbers lie close to the right ones: the RIFF size is 41 for 40, the byte rate
    // 44100 for 88200, the block align 4 for 2. A data size of 3 fits within the 4 bytes present
    // but splits a sample. The file without samples has sizes that agree with each other, so only
    // its emptiness can refuse it.
    const std::vector<std::pair<std::string, Bytes>> refused = {
        {"empty", Bytes{}},
        {"not RIFF", changedByte(good, 0, 'X')},
        {"not WAVE", changedByte(good, 8, 'X')},
        {"RIFF size off", changed(good, 4, uint32_t(good.size() - 7))},
        {"not PCM", changed16(good, 20, 2)},
        {"8 bits", changed16(good, 34, 8)},
        {"no channels", changed16(good, 22, 0)},
        {"byte rate off", changed(good, 28, 44100)},
        {"block align off", changed16(good, 32, 4)},
        {"data chunk past the end", changed(good, 40, 6)},
        {"odd data chunk", changed(good, 40, 3)},
        {"no samples", changed(changed(Bytes(good.begin(), good.begin() + 44), 40, 0), 4, 36)},
        {"data before fmt", dataFirst},
    };
    for (const auto& [what, bytes] : refused) {
        DecodedWav decoded;
        EXPECT_NE(decodeWav(bytes, decoded), "") << what;
    }
}
