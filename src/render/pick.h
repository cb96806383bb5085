#pragma once
#include <cstdint>

// The name of the nearest square, piece or promotion choice under the mouse pixel, or -1.
// Runs in OpenGL selection mode and leaves the displayed picture untouched.
int16_t pickAtMouse();
// The same answer, reusing the last one while nothing the pick reads has changed (pickMemo).
int16_t pickAtMouseReusing();

class Ms3dModel;
// Draws a model in the pick pass, unless its box lies wholly outside the pick region, where
// none of its triangles could be hit. The selection pass runs every vertex it is given
// through the software path, so the pieces far from the pointer cost nothing this way.
void drawPickable(Ms3dModel* model);
// drawPickable in the pick pass, a plain draw otherwise.
void drawForPick(Ms3dModel* model, bool pick);
