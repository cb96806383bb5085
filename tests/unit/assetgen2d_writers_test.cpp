/*
 * Checks the BMP and WAV encoders in two ways: field by field against the expected byte layout,
 * and through command-line tools that decode the result independently. The tool tests encode known
 * data, write it to a scratch directory, run the converter through the shell and compare its raw
 * output with the input. They are skipped when the tool is not found, which leaves the layout
 * tests to cover the encoders. Scratch files stay on disk and are overwritten by the next run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/bmp_writer.h"
#include "unit/assetgen_file_readers.h"
#include "formats/wav_writer.h"

namespace {

std::filesystem::path scratch(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(ORVANE_BINARY_DIR) / "assetgen2d_scratch";
    std::filesystem::create_directories(dir);
    return dir / name;
}

void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(p.string().c_str(), "wb");
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test is marked failed but carries on.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::vector<uint8_t> out;
    FILE* f = std::fopen(p.string().c_str(), "rb");
    // A file that cannot be opened gives an empty vector, which then fails the caller's comparison
    // with non-empty data.
    if (!f) return out;
    // Kept as int so that the byte 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(uint8_t(c));
    std::fclose(f);
    return out;
}

bool haveTool(const char* name) {
    // The shell exits with 0 only if it can resolve the name; the output is discarded to keep the
    // test log quiet.
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Red follows the column, green the row and blue both, so swapped channels, rows or columns change
// the bytes. Pixel (2, 1) is 33, 34, 28. Red wraps from column 16 on, but blue still tells those
// columns apart.
RgbImage numberedImage(int w, int h) {
    RgbImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = uint8_t(16 * x + 1);
            p[1] = uint8_t(32 * y + 2);
            p[2] = uint8_t(7 * x + 11 * y + 3);
        }
    }
    return image;
}

TEST(BmpWriter, HeaderRowOrderAndPadding) {
    // Width 3: 9 bytes of pixels and 3 of padding per row; the bottom row comes first.
    const RgbImage image = numberedImage(3, 2);
    const std::vector<uint8_t> b = encodeBmp24(image);
    ASSERT_EQ(b.size(), 54u + 12u * 2u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(readLe32(b, 10), 54u);
    EXPECT_EQ(readLe32(b, 14), 40u);
    EXPECT_EQ(int32_t(readLe32(b, 18)), 3);
    // A positive height is what marks the rows as stored bottom first.
    EXPECT_EQ(int32_t(readLe32(b, 22)), 2);
    EXPECT_EQ(readLe16(b, 28), 24);
    const uint8_t* bottomLeft = image.pixel(0, 1);
    EXPECT_EQ(b[54], bottomLeft[2]);   // blue first
    EXPECT_EQ(b[55], bottomLeft[1]);
    EXPECT_EQ(b[56], bottomLeft[0]);
    const uint8_t* topLeft = image.pixel(0, 0);
    EXPECT_EQ(b[54 + 12], topLeft[2]) << "second stored row starts 12 bytes later";
    // Bytes 9 and 11 of the first stored row are the ends of its padding, which must be zero.
    EXPECT_EQ(b[54 + 9], 0);
    EXPECT_EQ(b[54 + 11], 0);
    DecodedBmp d;
    ASSERT_EQ(decodeBmp(b, d), "");
    EXPECT_EQ(d.rgb, image.rgb);
}

TEST(BmpWriter, ImageMagickReadsTheSamePixels) {
    if (!haveTool("convert")) GTEST_SKIP() << "ImageMagick not installed";
    // Widths 1 to 4 need 1, 2, 3 and 0 padding bytes per row, covering all four cases.
    for (int w : {1, 2, 3, 4, 5, 64}) {
        const RgbImage image = numberedImage(w, 3);
        const std::filesystem::path bmp = scratch("w" + std::to_string(w) + ".bmp");
        const std::filesystem::path raw = scratch("w" + std::to_string(w) + ".rgb");
        writeFile(bmp, encodeBmp24(image));
        const std::string cmd = "convert " + bmp.string() + " -depth 8 rgb:" + raw.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        EXPECT_EQ(readFile(raw), image.rgb) << "width " << w;
    }
}

TEST(WavWriter, RiffPcmLayout) {
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    // Six samples in two channels make three frames of 4 bytes, hence the 12 data bytes.
    const std::vector<uint8_t> b = encodeWav16(samples, 22050, 2);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 56 - 8 = 48.
    EXPECT_EQ(readLe32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(readLe32(b, 16), 16u);
    EXPECT_EQ(readLe16(b, 20), 1);         // PCM
    EXPECT_EQ(readLe16(b, 22), 2);         // channels
    EXPECT_EQ(readLe32(b, 24), 22050u);
    EXPECT_EQ(readLe32(b, 28), 22050u * 4u);
    EXPECT_EQ(readLe16(b, 32), 4);         // block align
    EXPECT_EQ(readLe16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(readLe32(b, 40), 12u);
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(int16_t(readLe16(b, 44 + 2 * i)), samples[i]);
}

TEST(WavWriter, SoxDecodesTheSamples) {
    if (!haveTool("sox")) GTEST_SKIP() << "sox not installed";
    std::vector<int16_t> samples;
    // Values stay within -30000 to 29999, so the cast loses nothing; they jump by 977 and wrap, as
    // at i = 62, which gives -29426.
    for (int i = 0; i < 500; ++i) samples.push_back(int16_t((i * 977) % 60000 - 30000));
    const std::filesystem::path wav = scratch("s.wav"), raw = scratch("s.raw");
    writeFile(wav, encodeWav16(samples, 44100, 1));
    // The raw output is forced to signed 16-bit little-endian, the order readLe16 expects below.
    const std::string cmd = "sox " + wav.string() + " -t raw -e signed -b 16 -L " + raw.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::vector<uint8_t> out = readFile(raw);
    ASSERT_EQ(out.size(), samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(int16_t(readLe16(out, 2 * i)), samples[i]) << i;
}

}  // namespace
