// The generated board and pieces drawn by the game's own model code: what reaches the
// screen must match the pictures in the pack, square for square.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "models/model.h"
#include "assets/asset_names.h"
#include "support/bmp_reader.h"
#include "support/gl_context.h"

namespace {

constexpr int size = 512;  // 96 board units across: 56 pixels per square

int channel(uint32_t c, int i) { return int((c >> (16 - 8 * i)) & 0xFF); }
int luminance(uint32_t c) { return (30 * channel(c, 0) + 59 * channel(c, 1) + 11 * channel(c, 2)) / 100; }

void ignoreBox(const char*, const char*) {}

class ContactBoard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << "no OpenGL context (is DISPLAY set?)";
        modelFailureBox = ignoreBox;
        std::string path = std::string(ORVANE_BINARY_DIR) + "/tools/assetgen/Orvane.ZKT";
        pack = std::fopen(path.c_str(), "rb");
        ASSERT_NE(pack, nullptr) << path;
        ASSERT_TRUE(readPackDirectory(directory, pack, count));
        // Looking straight down on the board with the far side (row 0) at the top, the
        // board's +-48 filling the picture; colours exactly as textured.
        glViewport(0, 0, size, size);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-48, 48, -48, 48, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(90, 1, 0, 0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        if (pack) std::fclose(pack);
        std::free(directory);
        modelFailureBox = nullptr;
    }
    std::unique_ptr<Ms3dModel> load(const char* file, const char* oldTexture = nullptr, const char* newTexture = nullptr) {
        auto m = std::make_unique<Ms3dModel>();
        EXPECT_TRUE(m->loadFromPack(file, pack, directory, count)) << file;
        if (oldTexture) m->replaceTextureName(oldTexture, newTexture);
        m->loadTextures(pack, directory, count);
        return m;
    }
    static int pixelX(float x) { return int((x + 48) / 96 * size); }
    static int pixelY(float z) { return int((48 - z) / 96 * size); }  // from the bottom

    TestGlContext gl{size, size};
    std::FILE* pack = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
};

TEST_F(ContactBoard, EverySquareShowsItsOwnPartOfEveryBoardPicture) {
    for (int b = 0; b < boardVariantCount; ++b) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        load(boardModelFile, boardTextureOfModel, boardTextures[b])->draw();
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readPackEntry(boardTextures[b], pack, directory, count, bytes));
        DecodedBmp bmp;
        ASSERT_EQ(decodeBmp(bytes, bmp), "") << boardTextures[b];
        int lightMin = 255, darkMax = 0;
        for (int s = 0; s < 64; ++s) {
            int file = s % 8, row = s / 8;
            float x = float(file) * 10.5f - 36.75f, z = float(row) * 10.5f - 36.75f;
            uint32_t shown = gl.pixel(pixelX(x), pixelY(z));
            // The same place in the picture (the frame is 64 of 1024 pixels, a square 112,
            // whatever size it is stored at): the filtered colour lies within the range of
            // the texels around it.
            int cx = (64 + 112 * file + 56) * bmp.width / 1024, cy = (64 + 112 * row + 56) * bmp.height / 1024;
            for (int c = 0; c < 3; ++c) {
                int lo = 255, hi = 0;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        int v = channel(bmp.colour(cx + dx, cy + dy), c);
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                EXPECT_GE(channel(shown, c), lo - 6) << boardTextures[b] << " square " << s;
                EXPECT_LE(channel(shown, c), hi + 6) << boardTextures[b] << " square " << s;
            }
            // Mean brightness over most of the square, so that veins and grain average out.
            long sum = 0;
            int n = 0;
            for (int dy = -20; dy <= 20; dy += 2)
                for (int dx = -20; dx <= 20; dx += 2, ++n) sum += luminance(gl.pixel(pixelX(x) + dx, pixelY(z) + dy));
            int mean = int(sum / n);
            if ((file + row) % 2 == 0)
                lightMin = std::min(lightMin, mean);
            else
                darkMax = std::max(darkMax, mean);
        }
        // Square 63 (near right) and square 0 are light.
        EXPECT_GT(lightMin, darkMax) << boardTextures[b];
        // The frame lies outside the field and the board covers the whole picture.
        EXPECT_NE(gl.pixel(pixelX(-45), pixelY(0)), 0xFF00FFu) << boardTextures[b];
        EXPECT_NE(gl.pixel(2, 2), 0xFF00FFu) << boardTextures[b];
    }
}

TEST_F(ContactBoard, PiecesShowTheirSetTextureAndShadowsAreBlack) {
    auto board = load(boardModelFile);
    struct Case {
        int kind, set, side;
    };
    const Case cases[] = {{0, 0, 1}, {1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 1, 2}};
    for (const Case& c : cases) {
        const char* texture = c.side == 1 ? whitePieceTextures[c.set] : blackPieceTextures[c.set];
        auto piece = load(pieceModelFiles[c.kind], pieceTextureOfModel, texture);
        auto shadow = load(pieceModelFiles[c.kind], pieceTextureOfModel, pieceShadowTexture);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readPackEntry(texture, pack, directory, count, bytes));
        DecodedBmp bmp;
        ASSERT_EQ(decodeBmp(bytes, bmp), "") << texture;
        long sum[3] = {0, 0, 0};
        const int w = bmp.width, h = bmp.height;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4)
                for (int k = 0; k < 3; ++k) sum[k] += channel(bmp.colour(x, y), k);
        int n = (w / 4) * (h / 4);

        // On square 27 (file 3, row 3), seen from above: the piece's top at the centre
        // shows its set's colour, and the board around it is untouched.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        board->draw();
        uint32_t empty = gl.pixel(pixelX(-5.25f), pixelY(-5.25f));
        // Just inside the square's corner, and just beyond it in the next square.
        uint32_t inside = gl.pixel(pixelX(-5.25f + 4.9f), pixelY(-5.25f + 4.9f));
        uint32_t beyond = gl.pixel(pixelX(-5.25f + 5.6f), pixelY(-5.25f));
        glPushMatrix();
        glTranslatef(-5.25f, 0, -5.25f);
        piece->draw();
        glPopMatrix();
        uint32_t top = gl.pixel(pixelX(-5.25f), pixelY(-5.25f));
        EXPECT_NE(top, empty) << pieceModelFiles[c.kind];
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(channel(top, k), sum[k] / n, 60) << pieceModelFiles[c.kind] << " with " << texture;
        EXPECT_EQ(gl.pixel(pixelX(-5.25f + 4.9f), pixelY(-5.25f + 4.9f)), inside) << pieceModelFiles[c.kind];
        EXPECT_EQ(gl.pixel(pixelX(-5.25f + 5.6f), pixelY(-5.25f)), beyond)
            << pieceModelFiles[c.kind] << " spills beyond its square";

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        board->draw();
        glPushMatrix();
        glTranslatef(-5.25f, 0, -5.25f);
        shadow->draw();
        glPopMatrix();
        EXPECT_EQ(gl.pixel(pixelX(-5.25f), pixelY(-5.25f)), 0x000000u) << pieceModelFiles[c.kind];
    }
}

}  // namespace
