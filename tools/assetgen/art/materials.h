#pragma once
#include <cstdint>

#include "formats/bmp_writer.h"

// Procedural textures of the board and the pieces, painted from the palette tables in
// materials.cpp. All are deterministic functions of their arguments.

// Board styles in the order of the board variants: canvas, wood, marble, rosewood and
// boxwood, black-and-white marble, steel (the palette table names each).
constexpr int boardTextureSize = 1024;
constexpr int boardFramePixels = 64;   // frame width in pixels on each side
constexpr int boardSquarePixels = 112;
// The board's top, 96 units across (8 squares of 10.5 and a frame of 6), fills the picture.
RgbImage boardTexture(int style);

// Piece set materials in the order plastic, classic, marble, green marble, steel,
// rosewood; side 1 is the light set. s runs around the piece, t up its profile; the
// picture wraps in both directions.
constexpr int pieceTextureSize = 256;
RgbImage pieceTexture(int set, int side);
