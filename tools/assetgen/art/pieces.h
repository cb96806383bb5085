#pragma once
#include "formats/ms3d_writer.h"

// The six turned pieces in the order pawn, rook, knight, bishop, queen, king: base at
// y = 0, about 7.5 units across the king's base and 18 units tall for the king, centred on
// the y axis; the knight looks towards -z. One material carries "WhitePiece.bmp".
constexpr int pieceKinds = 6;
Ms3dModelData buildPieceModel(int kind);

// Heights of the finished pieces, for tests and the contact sheet.
extern const float pieceHeights[pieceKinds];
