#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// An RGB picture as the generators paint it: rows from the top, three bytes per pixel in
// the order red, green, blue.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    RgbImage() = default;
    RgbImage(int w, int h, uint8_t r = 0, uint8_t g = 0, uint8_t b = 0);
    uint8_t* pixel(int x, int y) { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
    const uint8_t* pixel(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

// The image as an uncompressed 24-bit BMP file: 14-byte file header, 40-byte info header,
// rows bottom-up in blue, green, red order, each padded to a multiple of four bytes.
std::vector<uint8_t> encodeBmp24(const RgbImage& image);
