#pragma once
#include <string>

#include "formats/ms3d_writer.h"

// A material whose colour terms are greys: ambient, diffuse, specular and emissive set on
// red, green and blue (alpha stays 1).
inline Ms3dMaterial greyMaterial(const std::string& name, float ambient, float diffuse, float specular, float shininess,
                                 const std::string& texture, const std::string& alphaMap = "", float emissive = 0) {
    Ms3dMaterial m;
    m.name = name;
    for (int i = 0; i < 3; ++i) {
        m.ambient[i] = ambient;
        m.diffuse[i] = diffuse;
        m.specular[i] = specular;
        m.emissive[i] = emissive;
    }
    m.shininess = shininess;
    m.texture = texture;
    m.alphaMap = alphaMap;
    return m;
}

// Materials whose pictures must show at their own colours: the ambient term alone
// saturates under the scene's ambient light (0.2 global + 0.25 + 0.025), so the lit colour
// is white wherever the surface faces. No emission, so nothing carries over into the
// board's passes that keep the current material.
inline Ms3dMaterial flatMaterial(const std::string& name, const std::string& texture, const std::string& alphaMap = "") {
    return greyMaterial(name, 3.0f, 1.0f, 0.0f, 0.0f, texture, alphaMap);
}
