#pragma once
#include "kit/raster.h"

// A piece drawn from the chess symbols of the DejaVu faces: the drawing's lines and its
// filled silhouette, in a w × h picture with the piece fitted into the given box (pixels).
struct PieceDrawing {
    Coverage lines;
    Coverage silhouette;
};

// kind: 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king.
PieceDrawing drawPiece(int kind, int w, int h, float x0, float y0, float x1, float y1);

extern const char* const pieceKindNames[6];   // "Pawn", "Rook", ...
