#pragma once

#include "records/view_state.h"

// The board's squares and pieces in each pass. Each call sets its own camera inside a matrix
// push and pop. In the Pick pass every object carries exactly one name: the square index for
// a square and for the piece standing on it, 1..4 for the promotion choices.
void drawHighlights();
void drawPieces3D(RenderPass pass);
void drawPieces2D(RenderPass pass);  // Reflection and Shadow draw nothing
void drawGlidingPiece3D(RenderPass pass);
void drawGlidingPiece2D();
void drawPromotionChooser(RenderPass pass);
