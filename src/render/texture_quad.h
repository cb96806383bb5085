#pragma once
#include <cstdint>

// Draws texture over a rectangle of the viewport (left, bottom, width and height in its
// pixels), its texture coordinates running from (0, 0) at the rectangle's lower-left corner to
// (s, t) at its upper right, replacing what is there: no lighting, depth, blending, stencil or
// culling, the matrices and the state as they were afterwards. The texture's own filter
// decides how it is sampled.
void drawTextureAt(uint32_t texture, float s, float t, const int32_t (&viewport)[4], int32_t left, int32_t bottom,
                   int32_t width, int32_t height);
// The same over the whole viewport.
void drawTextureOverViewport(uint32_t texture, float s, float t, const int32_t (&viewport)[4]);

// A new texture of width x height texels to copy the frame buffer into, laid out as the frame
// buffer usually is (so the copy needs no conversion and the software renderer samples it
// fastest; RGB when the library lacks that layout), sampled with filter (GL_NEAREST or
// GL_LINEAR) and clamped at its edges. Left bound; 0, and nothing made, when the library
// cannot hold a texture that size.
uint32_t makeFrameTexture(int32_t width, int32_t height, int32_t filter);
