/*
 * Keeps a picture as one packed colour per pixel, top row first, for tests to paint by pixel or
 * rectangle and then encode as a complete file image. Encoding only reads the pixels, so a picture
 * can be painted further and encoded again.
 */
#pragma once
// 24-bit BMP files built in memory for the drawing tests.
#include <cstdint>
#include <vector>

struct TestPicture {
    int width, height;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, rows from the top of the picture

    TestPicture(int w, int h, uint32_t fill) : width(w), height(h), rgb(static_cast<size_t>(w) * h, fill) {}
    uint32_t& at(int x, int yFromTop) { return rgb[static_cast<size_t>(yFromTop) * width + x]; }
    // The rectangle must lie wholly inside the picture, since nothing clips it; a zero or negative
    // size paints nothing.
    void fillRect(int x0, int y0, int w, int h, uint32_t colour) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) at(x, y) = colour;
    }

    std::vector<uint8_t> bmp() const {
        // Rounds each row up to a multiple of four bytes, as BMP requires: width 5 gives 15 + 3 =
        // 18, masked to 16. The padding byte stays zero from the buffer's initial fill.
        const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
        const uint32_t dataSize = stride * static_cast<uint32_t>(height);
        std::vector<uint8_t> out(54 + dataSize, 0);
        auto put32 = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
        };
        out[0] = 'B';
        out[1] = 'M';
        put32(2, static_cast<uint32_t>(out.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<uint32_t>(width));
        put32(22, static_cast<uint32_t>(height));
        out[26] = 1;
        out[28] = 24;
        for (int row = 0; row < height; ++row) {  // bottom row first
            const int y = height - 1 - row;
            for (int x = 0; x < width; ++x) {
                const uint32_t c = rgb[static_cast<size_t>(y) * width + x];
                uint8_t* p = &out[54 + row * stride + x * 3];
                // BMP stores blue first, then green and red.
                p[0] = static_cast<uint8_t>(c);
                p[1] = static_cast<uint8_t>(c >> 8);
                p[2] = static_cast<uint8_t>(c >> 16);
            }
        }
        return out;
    }
};
