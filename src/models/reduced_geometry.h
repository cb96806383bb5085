#pragma once
#include <vector>

#include "models/model.h"

// A lighter copy of a triangle list (three vertices a triangle) for frames that are drawn at a
// reduced scale while the scene moves: there a piece covers a fraction of its pixels, and the
// software renderer's cost per triangle, which no scale shrinks, is most of the frame.
//
// Vertex clustering: space is cut into cubes of side cellSize, every corner moves to the mean
// of the corners in its cube, and a triangle whose corners come to lie in fewer than three cubes
// is dropped, as is a second triangle over the same three cubes the same way round. Corners keep
// their own normals and texture coordinates, so shading and texturing stay as they were; the
// surface moves by at most a cube's diagonal and gains no cracks (every corner in a cube lands on
// one point). A list with a coordinate that is not finite, or a cellSize that is not positive, comes
// back unchanged.
std::vector<InterleavedVertex> clusteredTriangles(const std::vector<InterleavedVertex>& triangles, float cellSize);

// The cube side of the pieces' lighter lists, in board units (a square is 10.5). They draw the
// reflections and shadows of a moving frame, seen through the board or flattened onto it, where
// a piece's lumps of this size do not show (the pieces themselves would: their outlines and
// highlights do).
constexpr float pieceClusterCell = 1.4f;
