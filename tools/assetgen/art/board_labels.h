#pragma once
#include "formats/bmp_writer.h"
#include "kit/colour.h"

// Writes the file letters a-h under the field and the rank numbers 1-8 beside it, on the
// frame of a board picture (frame and squares as in boardTexture), in the given colour
// (0..255 scale).
void addBoardLabels(RgbImage& board, Colour ink);
