#pragma once
#include <cstdint>

#include "records/view_state.h"

// The board's squares and pieces in each pass. Each call sets its own camera inside a matrix
// push and pop. In the Pick pass every object carries exactly one name: the square index for
// a square and for the piece standing on it, 1..4 for the promotion choices.
void drawHighlights();
void drawPieces3D(RenderPass pass);
void drawPieces2D(RenderPass pass);  // Reflection and Shadow draw nothing
void drawGlidingPiece3D(RenderPass pass);
void drawGlidingPiece2D();
// The window box (x, y, width, height, as glScissor takes it) that the gliding piece and, in
// the 3D views, its reflection and shadow cover in the current viewport, from the boxes of
// their models; false when it cannot be bounded (then the whole frame is drawn).
bool glidingPieceWindowBox(int32_t box[4]);
// Until called again with null, pieces (and their reflections and shadows) whose box lies
// wholly outside the window region (x, y, width, height) are left out: for drawing under a
// scissor of that region, where they would change no pixel. The region must outlive the call.
void drawPiecesOnlyIn(const int32_t* region);
void drawPromotionChooser(RenderPass pass);
