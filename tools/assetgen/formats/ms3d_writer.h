#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An MS3D model image in the layout the game's loader reads: header "MS3D000000" with
// version 4, vertices, triangles, groups, materials, the keyframer block and the joints.
// Texture coordinates are stored as the file holds them: s from the left edge of the
// picture, t from its top edge (the loader turns t into 1 - t).

struct Ms3dVertex {
    float position[3] = {0, 0, 0};
    int8_t boneId = -1;
};

struct Ms3dTriangle {
    uint16_t vertexIndices[3] = {0, 0, 0};
    float normals[3][3] = {};
    float s[3] = {0, 0, 0};
    float t[3] = {0, 0, 0};
    uint8_t smoothingGroup = 1;
    uint8_t groupIndex = 0;
};

struct Ms3dGroup {
    std::string name;                   // at most 31 characters are stored
    std::vector<uint16_t> triangleIndices;
    int8_t materialIndex = -1;          // -1: drawn without material
};

struct Ms3dMaterial {
    std::string name;                   // at most 31 characters
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    float specular[4] = {0, 0, 0, 1};
    float emissive[4] = {0, 0, 0, 1};
    float shininess = 0;
    float transparency = 1;
    std::string texture;                // at most 127 characters; empty: no texture
    std::string alphaMap;               // at most 127 characters; empty: no alpha map
};

struct Ms3dKeyframe {
    float time = 0;                     // seconds
    float values[3] = {0, 0, 0};
};

struct Ms3dJoint {
    std::string name;                   // at most 31 characters
    std::string parentName;             // empty for a root joint
    float rotation[3] = {0, 0, 0};
    float position[3] = {0, 0, 0};
    std::vector<Ms3dKeyframe> rotationKeys;
    std::vector<Ms3dKeyframe> translationKeys;
};

struct Ms3dModelData {
    std::vector<Ms3dVertex> vertices;
    std::vector<Ms3dTriangle> triangles;
    std::vector<Ms3dGroup> groups;
    std::vector<Ms3dMaterial> materials;
    float animationFps = 24;
    float currentTime = 0;
    int32_t totalFrames = 0;
    std::vector<Ms3dJoint> joints;
};

// The file image; false (with a reason) when a count does not fit its field, an index points
// outside its table or a name is too long for its field.
bool writeMs3d(const Ms3dModelData& model, std::vector<uint8_t>& out, std::string& error);
