#pragma once
#include "formats/ms3d_writer.h"
#include "assets/asset_names.h"

// The six turned pieces in the order pawn, rook, knight, bishop, queen, king: base at
// y = 0, about 7.5 units across the king's base and 18 units tall for the king, centred on
// the y axis; the knight looks towards -z. One material carries "WhitePiece.bmp".
// kind is below pieceKindCount.
Ms3dModelData buildPieceModel(int kind);
