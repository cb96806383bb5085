/*
 * Builds models of a single textured quad, upright or lying flat. The two public functions choose
 * the corners and the normal, and quad turns these into vertices, two triangles, one group and one
 * material.
 */
#include "kit/overlay_quads.h"

#include "kit/model_materials.h"

namespace {

// Corners in order top-left, top-right, bottom-right, bottom-left, with the texture
// coordinates of the picture's corners.
Ms3dModelData quad(const float corners[4][3], const float normal[3], const std::string& texture,
                   const std::string& alphaMap, int pictureW, int pictureH) {
    Ms3dModelData m;
    // Half a pixel is the centre of the outermost one: for a width of 256, s runs from 0.00195 to
    // 0.99805.
    const float s0 = 0.5f / float(pictureW), t0 = 0.5f / float(pictureH);
    const float st[4][2] = {{s0, t0}, {1 - s0, t0}, {1 - s0, 1 - t0}, {s0, 1 - t0}};
    for (int i = 0; i < 4; ++i) {
        Ms3dVertex v;
        for (int k = 0; k < 3; ++k) v.position[k] = corners[i][k];
        m.vertices.push_back(v);
    }
    // Counter-clockwise as seen from the side the normal points to.
    const uint16_t tris[2][3] = {{0, 3, 2}, {0, 2, 1}};
    for (const auto& tri : tris) {
        Ms3dTriangle t;
        // Positions and texture coordinates are looked up by the same corner number, so both
        // tables must keep the same order.
        for (int k = 0; k < 3; ++k) {
            t.vertexIndices[k] = tri[k];
            for (int a = 0; a < 3; ++a) t.normals[k][a] = normal[a];
            t.s[k] = st[tri[k]][0];
            t.t[k] = st[tri[k]][1];
        }
        m.triangles.push_back(t);
    }
    Ms3dGroup g;
    g.name = "picture";
    g.triangleIndices = {0, 1};
    g.materialIndex = 0;
    m.groups.push_back(g);
    // Emission saturates the lighting: texture colours pass unchanged.
    m.materials.push_back(greyMaterial("overlay", 1, 1, 0, 0, texture, alphaMap, 1));
    return m;
}

}  // namespace

Ms3dModelData overlayQuad(const OverlayRect& r, const std::string& texture, const std::string& alphaMap, int pictureW,
                          int pictureH) {
    // The winding faces +z only while x0 < x1 and y0 > y1; swapping one pair would turn the quad's
    // back to the viewer.
    const float corners[4][3] = {{r.x0, r.y0, 0}, {r.x1, r.y0, 0}, {r.x1, r.y1, 0}, {r.x0, r.y1, 0}};
    const float normal[3] = {0, 0, 1};
    return quad(corners, normal, texture, alphaMap, pictureW, pictureH);
}

Ms3dModelData floorQuad(float size, const std::string& texture, const std::string& alphaMap, int pictureW,
                        int pictureH) {
    const float h = size * 0.5f;
    // Listed from the -z edge, so corners 0, 3, 2 run counter-clockwise seen from above, in
    // keeping with the normal.
    const float corners[4][3] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    const float normal[3] = {0, 1, 0};
    return quad(corners, normal, texture, alphaMap, pictureW, pictureH);
}
