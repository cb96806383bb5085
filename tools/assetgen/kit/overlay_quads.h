#pragma once
#include <string>

#include "formats/ms3d_writer.h"

// A rectangle in a model's own units: x0 < x1, y0 > y1 (top above bottom).
struct OverlayRect {
    float x0, y0, x1, y1;
};

// A quad model facing +z (the overlay's viewer) with one masked material: the picture of
// pictureW × pictureH pixels spans the rectangle, its top edge at y0. Its lit colour is white
// whatever the lights, so the pictures appear exactly as painted. The texture coordinates
// stop half a pixel inside the picture, so that the edges never blend with the opposite edge
// (textures repeat by default).
Ms3dModelData overlayQuad(const OverlayRect& r, const std::string& texture, const std::string& alphaMap, int pictureW,
                          int pictureH);
// A quad lying in the x–z plane facing +y, centred on the origin, image top toward −z.
Ms3dModelData floorQuad(float size, const std::string& texture, const std::string& alphaMap, int pictureW,
                        int pictureH);
