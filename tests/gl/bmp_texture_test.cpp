/*
 * Checks how 24-bit bitmaps become OpenGL textures, by uploading bytes and reading the texels
 * back. Most inputs are built in memory by makeBmp, some are written by an external ImageMagick
 * command, and the last test wraps its bitmaps in a pack. readTexture turns a texture name into
 * size and RGB bytes, which are compared with values computed apart from the decoder. All tests
 * need a live GL context, which the fixture holds, and they share its state: the current texture
 * binding, the pixel store alignments and the sequence of texture names. Refusals are judged by
 * that state too, since a refused image must leave no trace in it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/bmp_texture.h"
#include "pack_writer.h"
#include "support/gl_context.h"
#include "support/temp_path.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Stores the value low byte first, the order BMP fields use whatever the host's own order. The
// buffer must already reach at + 1, as nothing grows it.
void put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Low byte first as well: 54 is stored as 54, 0, 0, 0. Negative sizes arrive cast to unsigned, so
// -2 is stored as FE FF FF FF.
void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 24-bit BMP with a 40-byte info header; rows are given bottom row first, blue-green-red,
// and every padding byte is 0xEE so that padding read as a pixel shows.
Bytes makeBmp(int32_t width, int32_t height, const std::vector<Bytes>& rowsBgr) {
    // Rounds the row up to a multiple of 4 bytes: width 3 gives (9 + 3) / 4 * 4 = 12, width 4
    // gives 15 / 4 * 4 = 12, and width 5 gives 18 / 4 * 4 = 16.
    uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    // 14 bytes of file header plus 40 of info header. Fields not set below stay zero, among them
    // the compression field at offset 30, where zero means uncompressed.
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<uint32_t>(width));
    // A positive height marks the rows as stored bottom first; the refusal test writes a negative
    // one here to get a top-down image.
    put32(b, 22, static_cast<uint32_t>(height));
    put16(b, 26, 1);
    put16(b, 28, 24);
    for (const Bytes& row : rowsBgr) {
        // A row given must hold no more than stride bytes, because the copy below does not check.
        // The number of rows is not compared with height either, so callers must keep the two in
        // step.
        Bytes padded(stride, 0xEE);
        std::copy(row.begin(), row.end(), padded.begin());
        b.insert(b.end(), padded.begin(), padded.end());
    }
    // The total size is known only once all the rows are in, so this header field is filled last.
    put32(b, 2, static_cast<uint32_t>(b.size()));
    return b;
}

struct Texture {
    int width = 0;
    int height = 0;
    Bytes rgb;  // rows from t = 0 upward, no padding
};

// Leaves the texture bound, so a check of what the decoder bound has to come before this call.
Texture readTexture(uint32_t name) {
    Texture t;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.height);
    t.rgb.assign(static_cast<size_t>(t.width) * t.height * 3, 0);
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    // With the default alignment of 4, a texture 3 texels wide would be written with rows 12 bytes
    // apart: 12 + 12 + 9 = 33 bytes for three rows, into a buffer of 27. The earlier value is put
    // back at the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A luminance texture samples as (L, L, L) but reads back as RGB (L, 0, 0).
    GLint luminanceBits = 0;
    // Nonzero only when the driver stores the level with a luminance channel, which selects the
    // way of reading back.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_LUMINANCE_SIZE, &luminanceBits);
    if (luminanceBits > 0 && !t.rgb.empty()) {
        Bytes grey(t.rgb.size() / 3);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, grey.data());
        // Spreads each grey value over three channels, so callers can compare both storage kinds
        // with the same RGB list.
        for (size_t i = 0; i < grey.size(); ++i) t.rgb[i * 3] = t.rgb[i * 3 + 1] = t.rgb[i * 3 + 2] = grey[i];
    } else if (!t.rgb.empty()) {
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, t.rgb.data());
    }
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    return t;
}

// Binds the texture as a side effect. Zero bits means the picture was kept as colour.
GLint luminanceBitsOf(uint32_t name) {
    glBindTexture(GL_TEXTURE_2D, name);
    GLint bits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_LUMINANCE_SIZE, &bits);
    return bits;
}

GLuint boundTexture() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return static_cast<GLuint>(bound);
}

// Reserves a name without creating a texture object for it. Comparing two results shows whether
// code run between them took a name.
GLuint freshName() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BmpTexture : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no GL call is made without a
    // context.
    void SetUp() override { ASSERT_TRUE(gl.ok()) << "no OpenGL context (is DISPLAY set?)"; }
    TestGlContext gl;
};
}  // namespace

TEST_F(BmpTexture, FourByTwoImageIsUploadedBottomRowFirstAsRgb) {
    const Bytes image = makeBmp(4, 2,
                                {
                                    {0x10, 0x20, 0x30, 0x11, 0x21, 0x31, 0x12, 0x22, 0x32, 0x13, 0x23, 0x33},  // bottom
                                    {0x40, 0x50, 0x60, 0x41, 0x51, 0x61, 0x42, 0x52, 0x62, 0x43, 0x53, 0x63},  // top
                                });
    const Bytes original = image;
    uint32_t name = decodeBmpTexture(image.data(), image.size());
    ASSERT_NE(name, 0u);
    // Must precede readTexture, which would bind the same name itself and make the check pass
    // regardless.
    EXPECT_EQ(boundTexture(), name);
    EXPECT_EQ(image, original) << "the caller's bytes were changed";

    GLint minFilter = 0, magFilter = 0, components = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &components);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(components, 0) << "textures carry no alpha channel";

    Texture t = readTexture(name);
    ASSERT_EQ(t.width, 4);
    ASSERT_EQ(t.height, 2);
    // Each texel has its first and third bytes swapped: the file's 10 20 30 becomes 30 20 10. The
    // row order stays as in the file, so the bottom row comes first, at t = 0.
    const Bytes expected = {0x30, 0x20, 0x10, 0x31, 0x21, 0x11, 0x32, 0x22, 0x12, 0x33, 0x23, 0x13,
                            0x60, 0x50, 0x40, 0x61, 0x51, 0x41, 0x62, 0x52, 0x42, 0x63, 0x53, 0x43};
    EXPECT_EQ(t.rgb, expected);
    // Covers the decoding and the readback together, since an error flag stays set until it is
    // asked for.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// 3 pixels take 9 bytes and the row 12; the rows must be found there whatever unpack
// alignment an earlier caller left set.
TEST_F(BmpTexture, RowsOfThreePixelsAreTwelveBytesApart) {
    const Bytes image = makeBmp(3, 3,
                                {
                                    {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                    {11, 12, 13, 14, 15, 16, 17, 18, 19},
                                    {21, 22, 23, 24, 25, 26, 27, 28, 29},
                                });
    ASSERT_EQ(image.size(), 54u + 3 * 12);
    // Neither the GL default of 4 nor a value that fits these padded rows, so the decoder has to
    // set its own and then restore this one.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uint32_t name = decodeBmpTexture(image.data(), image.size());
    ASSERT_NE(name, 0u);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 1) << "the decoder left its own unpack alignment behind";

    Texture t = readTexture(name);
    ASSERT_EQ(t.width, 3);
    ASSERT_EQ(t.height, 3);
    const Bytes expected = {3,  2,  1,  6,  5,  4,  9,  8,  7,  13, 12, 11, 16, 15,
                            14, 19, 18, 17, 23, 22, 21, 26, 25, 24, 29, 28, 27};
    EXPECT_EQ(t.rgb, expected);
}

// A picture whose every texel is grey is kept as luminance (a quarter of the driver's memory
// for RGB) with the same texels, rows padded or not; a single texel off grey, in any channel or
// in the last texel of the top row, keeps it RGB.
TEST_F(BmpTexture, GreyPicturesAreKeptAsLuminanceWithTheSameTexels) {
    struct Case {
        const char* what;
        std::vector<Bytes> rows;
        bool grey;
    };
    const Case cases[] = {
        {"grey, padded rows", {{0, 0, 0, 128, 128, 128, 255, 255, 255}, {7, 7, 7, 9, 9, 9, 200, 200, 200}}, true},
        {"grey, unpadded rows", {{10, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40, 40}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}}, true},
        {"blue off grey", {{0, 0, 0, 128, 128, 128, 255, 255, 255}, {8, 7, 7, 9, 9, 9, 200, 200, 200}}, false},
        {"red off grey, last texel",
         {{0, 0, 0, 128, 128, 128, 255, 255, 255}, {7, 7, 7, 9, 9, 9, 200, 200, 201}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows carry no padding yet, so 9 bytes give a width of 3 (padded to 12) and 12 bytes
        // give 4 (no padding).
        const int width = static_cast<int>(c.rows[0].size() / 3);
        const Bytes image = makeBmp(width, 2, c.rows);
        const uint32_t name = decodeBmpTexture(image.data(), image.size());
        ASSERT_NE(name, 0u);
        EXPECT_EQ(luminanceBitsOf(name) > 0, c.grey);
        const Texture t = readTexture(name);
        Bytes expected;
        for (const Bytes& row : c.rows)
            for (size_t i = 0; i < row.size(); i += 3) expected.insert(expected.end(), {row[i + 2], row[i + 1], row[i]});
        // Comparing the texels as well as the storage kind catches a grey picture that is stored
        // small but with altered values.
        EXPECT_EQ(t.rgb, expected);
        const GLuint n = name;
        glDeleteTextures(1, &n);
    }
}

// The loader knows from the rows it uploads whether every texel is black (so the drawing never
// reads a texture back to ask): the padding bytes of a row are no texels, and one texel just
// off black in any channel, or a grey picture, is not black. A name the driver hands out again
// takes what its new picture is.
TEST_F(BmpTexture, WhetherEveryTexelIsBlackIsKnownFromTheUpload) {
    struct Case {
        const char* what;
        std::vector<Bytes> rows;
        bool black;
    };
    const Case cases[] = {
        {"black, padded rows", {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}}, true},
        {"blue one in the first texel", {{1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}}, false},
        {"red one in the last texel", {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 1}}, false},
        {"dark grey", {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Width 3 leaves three padding bytes of 0xEE in each row, so a scan that ran over the
        // padding would call the black case not black.
        const Bytes image = makeBmp(3, 2, c.rows);
        const uint32_t name = decodeBmpTexture(image.data(), image.size());
        ASSERT_NE(name, 0u);
        EXPECT_EQ(textureAllBlack(name), c.black);
        const GLuint n = name;
        glDeleteTextures(1, &n);
    }
    // Name 0 and a name that was reserved but never given a picture both have to answer false.
    EXPECT_FALSE(textureAllBlack(0));
    EXPECT_FALSE(textureAllBlack(freshName()));
}

// The oracle: ImageMagick writes the BMP from a PPM (rows top-down, RGB); the texture must hold
// the same pixels with the bottom row first.
TEST_F(BmpTexture, BmpsWrittenByImageMagickDecodeToTheirPixels) {
    const std::string dir = makeTempFolder("orvane_bmp_");
    ASSERT_FALSE(dir.empty());
    const int width = 5, height = 3;  // 15 bytes a row: one byte of padding
    Bytes ppmPixels;
    // 37 is odd, so the 45 values stay distinct modulo 256, and any swapped channel, texel or row
    // changes the result.
    for (int i = 0; i < width * height * 3; ++i) ppmPixels.push_back(static_cast<uint8_t>(i * 37 + 11));
    {
        std::ofstream ppm(dir + "/in.ppm", std::ios::binary);
        ppm << "P6\n" << width << " " << height << "\n255\n";
        ppm.write(reinterpret_cast<const char*>(ppmPixels.data()), static_cast<std::streamsize>(ppmPixels.size()));
    }
    Bytes expected;
    // Walks the PPM rows from last to first. The channels need no swap here, as both the PPM and
    // the readback are RGB.
    for (int row = height - 1; row >= 0; --row)
        expected.insert(expected.end(), ppmPixels.begin() + row * width * 3, ppmPixels.begin() + (row + 1) * width * 3);

    // BMP3 has the 40-byte info header; plain BMP writes a larger one for the same 24-bit pixels.
    for (const char* format : {"BMP3", "BMP"}) {
        SCOPED_TRACE(format);
        std::string out = dir + "/" + format + ".bmp";
        // TrueColor keeps ImageMagick from choosing a palette for so few colours, which the
        // decoder would refuse.
        std::string command = std::string("convert '") + dir + "/in.ppm' -type TrueColor " + format + ":'" + out + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        Bytes bmp = readFile(out);
        uint32_t name = decodeBmpTexture(bmp.data(), bmp.size());
        ASSERT_NE(name, 0u);
        Texture t = readTexture(name);
        EXPECT_EQ(t.width, width);
        EXPECT_EQ(t.height, height);
        EXPECT_EQ(t.rgb, expected);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(BmpTexture, AnythingButUncompressedBottomUp24BitIsRefusedWithoutATexture) {
    const std::string dir = makeTempFolder("orvane_bmp_");
    ASSERT_FALSE(dir.empty());
    {
        std::ofstream ppm(dir + "/in.ppm", std::ios::binary);
        ppm << "P6\n3 2\n255\n";
        for (int i = 0; i < 18; ++i) ppm.put(static_cast<char>(i * 13));
    }
    // Every call overwrites the same out.bmp, so the bytes are read back before the next one. The
    // check is EXPECT because ASSERT returns without a value and cannot be used in a lambda that
    // returns bytes.
    auto imageMagick = [&](const std::string& options, const std::string& format) {
        std::string out = dir + "/out.bmp";
        std::string command = "convert '" + dir + "/in.ppm' " + options + " " + format + ":'" + out + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readFile(out);
    };

    const Bytes good = makeBmp(3, 2, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}});
    // The unmodified image must load; otherwise the edited copies below could be refused for some
    // reason other than their edit.
    ASSERT_NE(decodeBmpTexture(good.data(), good.size()), 0u);
    auto changed = [&](size_t at, uint32_t value) {
        Bytes b = good;
        put32(b, at, value);
        return b;
    };
    Bytes notBm = good;
    notBm[0] = 'M';
    notBm[1] = 'B';
    // Drops one padding byte, not a pixel byte: the row must be present at its full stride.
    Bytes truncated(good.begin(), good.end() - 1);
    // 30 bytes end just before the compression field, so the info header is incomplete.
    Bytes headerOnly(good.begin(), good.begin() + 30);
    Bytes rle24 = good;
    put32(rle24, 30, 1);

    const std::vector<std::pair<std::string, Bytes>> refused = {
        {"32-bit (ImageMagick, with alpha)", imageMagick("-alpha on", "BMP")},
        {"palette (ImageMagick)", imageMagick("-type Palette", "BMP3")},
        {"run-length palette (ImageMagick)", imageMagick("-type Palette -compress RLE", "BMP3")},
        {"top-down", changed(22, static_cast<uint32_t>(-2))},
        {"truncated last row", truncated},
        {"header cut short", headerOnly},
        {"signature not BM", notBm},
        {"zero width", changed(18, 0)},
        {"zero height", changed(22, 0)},
        {"negative width", changed(18, static_cast<uint32_t>(-3))},
        {"compression field set", rle24},
        {"12-byte core header", changed(14, 12)},
        {"pixels past the end", changed(10, static_cast<uint32_t>(good.size()))},
        {"pixels far past the end", changed(10, 0xFFFFFFF0u)},
        {"rows that overflow a 64-bit size", [&] {
             // With both sides at 0x7FFFFFFF a row takes 6442450944 bytes and the whole image
             // about 1.38e19, more than a signed 64-bit number holds.
             Bytes b = changed(18, 0x7FFFFFFF);
             put32(b, 22, 0x7FFFFFFF);
             return b;
         }()},
        {"empty", Bytes{}},
    };
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        // Serves as both the binding that must survive and the start of the name count. The later
        // check for before + 1 relies on the driver handing out names in sequence.
        const GLuint before = freshName();
        glBindTexture(GL_TEXTURE_2D, before);
        EXPECT_EQ(decodeBmpTexture(bytes.data(), bytes.size()), 0u);
        EXPECT_EQ(boundTexture(), before) << "the decoder touched the texture binding";
        EXPECT_EQ(freshName(), before + 1) << "the decoder consumed a texture name";
    }
    EXPECT_EQ(decodeBmpTexture(nullptr, 0), 0u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(BmpTexture, LoadingANameTwiceGivesTwoTexturesOfTheSameImage) {
    const Bytes image = makeBmp(2, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    std::vector<uint8_t> pack;
    std::string error;
    ASSERT_TRUE(buildPack({{"WoodBoard.bmp", image}, {"Other.bmp", Bytes{'B', 'M'}}}, pack, error)) << error;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(pack.data(), 1, pack.size(), file);
    // The directory is read through the same stream that was just written; the rewind also makes
    // the switch from writing to reading valid.
    std::rewind(file);
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(readPackDirectory(directory, file, count));

    // The different case of the letters shows that the lookup ignores it; both spellings must
    // reach the one entry.
    uint32_t first = loadTextureFromPack("woodboard.bmp", file, directory, count);
    uint32_t second = loadTextureFromPack("WoodBoard.bmp", file, directory, count);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    // Again checked before readTexture changes the binding.
    EXPECT_EQ(boundTexture(), second);
    Texture a = readTexture(first), b = readTexture(second);
    EXPECT_EQ(a.width, 2);
    // Two texels take 6 bytes of an 8-byte row, so the two padding bytes must not appear between 4
    // and 9.
    EXPECT_EQ(a.rgb, (Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
    EXPECT_EQ(a.rgb, b.rgb);

    const GLuint before = freshName();
    EXPECT_EQ(loadTextureFromPack("Missing.bmp", file, directory, count), 0u);
    // This entry exists but holds only the two signature bytes, so the lookup succeeds and the
    // decoding is what fails.
    EXPECT_EQ(loadTextureFromPack("Other.bmp", file, directory, count), 0u);
    // One name further on after two failed loads: neither the absent entry nor the undecodable one
    // used up a name.
    EXPECT_EQ(freshName(), before + 1);

    std::free(directory);
    std::fclose(file);
}
