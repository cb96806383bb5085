#pragma once
#include <cstdint>

#include "formats/bmp_writer.h"

// Procedural textures of the board and the pieces, painted from the palette tables in
// materials.cpp. All are deterministic functions of their arguments.

// Both are painted at twice the size they are stored at and halved (boards 512, pieces
// 128). At the default 1024 x 768 that brings the stored texels near one a screen pixel (the
// board spans some 700 pixels, a piece 40 to 90); larger ones, sampled without mipmaps, only
// alias there and take memory, each piece model uploading its own copy. Painting finer and
// halving keeps the fine detail, filtered.

// Board styles in the order of the board variants: canvas, wood, marble, rosewood and
// boxwood, black-and-white marble, steel (the palette table names each). Painted on a layout
// of 1024 pixels: a frame of 64 on each side and squares of 112.
constexpr int boardLayoutSize = 1024;
constexpr int boardFramePixels = 64;
constexpr int boardSquarePixels = 112;
// The board's top, 96 units across (8 squares of 10.5 and a frame of 6), fills the picture.
RgbImage boardTexture(int style);

// Piece set materials in the order plastic, classic, marble, green marble, steel,
// rosewood; side 1 is the light set. s runs around the piece, t up its profile; the
// picture wraps in both directions.
constexpr int piecePaintSize = 256;
RgbImage pieceTexture(int set, int side);
