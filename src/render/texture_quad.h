#pragma once
#include <cstdint>

// Draws texture over the whole viewport, its texture coordinates running from (0, 0) at the
// lower-left corner to (s, t) at the upper right, replacing what is there: no lighting, depth,
// blending, stencil or culling, the matrices and the state as they were afterwards. The
// texture's own filter decides how it is sampled.
void drawTextureOverViewport(uint32_t texture, float s, float t, const int32_t (&viewport)[4]);
