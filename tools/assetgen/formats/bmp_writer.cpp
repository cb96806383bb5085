/*
 * Fills a new picture with one colour and turns finished pictures into BMP bytes in memory,
 * headers first and then pixel rows, returning the whole file image by value.
 */
#include "formats/bmp_writer.h"
#include "formats/little_endian.h"

RgbImage::RgbImage(int w, int h, uint8_t r, uint8_t g, uint8_t b) : width(w), height(h) {
    rgb.resize(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
}

std::vector<uint8_t> encodeBmp24(const RgbImage& image) {
    // Rounds the row length up to the next multiple of four: a width of 5 needs 15 bytes, 15 + 3 =
    // 18, and clearing the two low bits gives 16, so one padding byte follows each row.
    const uint32_t stride = (uint32_t(image.width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = stride * uint32_t(image.height);
    const uint32_t dataOffset = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(dataOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + pixelBytes);
    put32(out, 0);              // reserved
    put32(out, dataOffset);
    put32(out, 40);             // info header size
    put32(out, uint32_t(image.width));
    put32(out, uint32_t(image.height));
    put16(out, 1);              // planes
    put16(out, 24);             // bits per pixel
    put32(out, 0);              // no compression
    put32(out, pixelBytes);
    put32(out, 2835);           // 72 dpi, both axes
    put32(out, 2835);
    put32(out, 0);              // no palette
    put32(out, 0);
    // A positive height in the header declares bottom-up rows, so the last picture row is written
    // first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        for (uint32_t pad = uint32_t(image.width) * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}
