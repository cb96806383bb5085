#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "assets/pack.h"

// Where the pixels of an uncompressed 24-bit bottom-up BMP lie in its file image.
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t pixelOffset = 0;  // first byte of the bottom row
    uint32_t stride = 0;       // bytes per row: width * 3 rounded up to a multiple of 4
};

// Checks a BMP file image without touching OpenGL: the "BM" signature, a 40-byte or larger
// info header, 24 bits per pixel, no compression, positive width and height, and every row
// inside the size bytes. False for anything else.
bool readBmpLayout(const uint8_t* bytes, size_t size, BmpLayout& layout);

// The rows of a valid image as red, green, blue, bottom row first, each row padded to the
// BMP stride (what OpenGL reads with its default unpack alignment of 4). False, with rgb
// left empty, when readBmpLayout refuses the image.
bool decodeBmpPixels(const uint8_t* bytes, size_t size, BmpLayout& layout, std::vector<uint8_t>& rgb);

// A texture from a complete 24-bit BMP image in memory; 0 (and no texture created) for
// anything else. Needs the current OpenGL context; the texture is left bound.
uint32_t decodeBmpTexture(const uint8_t* bytes, size_t size);
// The named BMP from the pack as a texture; 0 when the name is missing or not decodable.
uint32_t loadTextureFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);
