#pragma once
#include "formats/bmp_writer.h"

// Writes the file letters a-h under the field and the rank numbers 1-8 beside it, on the
// frame of a board picture (frame and squares as in boardTexture), in the given colour.
void addBoardLabels(RgbImage& board, uint8_t r, uint8_t g, uint8_t b);
