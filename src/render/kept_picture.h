#pragma once
#include <cstdint>
#include <vector>

// Parts of the frame kept in textures and put back pixel for pixel, and the tiles that tell which
// parts to keep.

// A picture of the whole viewport in a texture.
struct KeptPicture {
    bool valid = false;
    uint32_t texture = 0;
    int32_t textureWidth = 0, textureHeight = 0;
};

// One part of the scene-and-panels picture: a rectangle of the viewport (from its bottom left).
struct KeptPatch {
    int32_t x, y, width, height;
    KeptPicture picture;
};

// Frees the picture's texture (its context current) and forgets the picture.
void dropPicture(KeptPicture& picture);
// Copies a rectangle of the frame drawn so far (in window pixels) into the picture.
void keepRectangle(KeptPicture& picture, int32_t x, int32_t y, int32_t width, int32_t height);
// Copies the viewport of the frame drawn so far into the picture.
void keepPicture(KeptPicture& picture, const int32_t (&viewport)[4]);
// Draws the picture over a rectangle of the viewport (from its bottom left), texel (x, y) on
// pixel (left + x, bottom + y): every pixel centre samples its own texel, so the frame is the
// one that was copied. False when there is no such picture.
bool putBackAt(const KeptPicture& picture, const int32_t (&viewport)[4], int32_t left, int32_t bottom,
               int32_t pictureWidth, int32_t pictureHeight);
bool putBack(const KeptPicture& picture, const int32_t (&viewport)[4]);

// The frame drawn so far cut into tiles of patchTile pixels, row by row from the viewport's bottom
// left, each summed by a hash (read a band of rows at a time): a tile whose sum changed has
// changed.
constexpr int32_t patchTile = 32;
std::vector<uint64_t> tileSums(const int32_t (&viewport)[4]);

// A rectangle of the viewport, from its bottom left.
struct TileRectangle {
    int32_t x, y, width, height;
};
// The chosen tiles (a flag a tile, in tileSums's order) as rectangles: each run of chosen tiles
// along a band is one, and rectangles that repeat the run of the band below them grow up into one.
std::vector<TileRectangle> tileRectangles(const int32_t (&viewport)[4], const std::vector<uint8_t>& chosen);
TileRectangle boundingBox(const std::vector<TileRectangle>& rectangles);
