/*
 * Expands the model's groups into flat arrays of drawable corners, one array per material slot.
 * One pass over the groups counts the slot's triangles, and a second writes three corners for
 * each, placed by the joints' current final matrices. The result is a snapshot of that pose, so it
 * has to be filled again once the pose changes.
 */
#include <cmath>

#include "models/model.h"

namespace {

// Material m belongs to slot m + 1, so material 2 lands in slot 3; any negative index means slot
// 0.
bool groupInSlot(const ModelGroup& group, int32_t slotIndex) {
    return slotIndex == 0 ? group.materialIndex < 0 : group.materialIndex == slotIndex - 1;
}

}  // namespace

// Returns triangles, not vertices: two groups of 2 and 3 indices fill 15 vertices and give 5.
int32_t Model::fillSlotVertices(MaterialSlot& slot, int32_t slotIndex) {
    size_t count = 0;
    for (const ModelGroup& group : groups)
        if (groupInSlot(group, slotIndex)) count += group.triangleIndices.size();

    slot.vertices.assign(count * 3, InterleavedVertex{});
    size_t out = 0;
    for (const ModelGroup& group : groups) {
        if (!groupInSlot(group, slotIndex)) continue;
        for (int32_t t : group.triangleIndices) {
            // A model refused half-way may hold indices past its arrays; those corners stay zero.
            const bool triangleOk = t >= 0 && t < triangleCount;
            // out advances in the loop header, so a skipped corner still uses up its place and
            // later triangles stay aligned on threes.
            for (int k = 0; k < 3; ++k, ++out) {
                if (!triangleOk) continue;
                const ModelTriangle& tri = triangles[static_cast<size_t>(t)];
                const int32_t vi = tri.vertexIndices[k];
                if (vi < 0 || vi >= vertexCount) continue;
                const ModelVertex& v = vertices[static_cast<size_t>(vi)];
                InterleavedVertex& iv = slot.vertices[out];
                iv.texCoord[0] = tri.s[k];
                iv.texCoord[1] = tri.t[k];
                // setupJoints left these vertices in their bone's space, and final brings them
                // back into the model's. Vertices without a valid bone were never moved, so they
                // are copied as they are.
                if (v.boneId >= 0 && v.boneId < jointCount) {
                    const Matrix4& f = joints[static_cast<size_t>(v.boneId)].final;
                    Vector4 p(v.location[0], v.location[1], v.location[2]);
                    p.transform(f);
                    Vector4 n(tri.normals[k][0], tri.normals[k][1], tri.normals[k][2]);
                    n.rotate(f);
                    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
                    // A zero normal stays zero rather than becoming NaN.
                    if (length > 0.0f) n.x /= length, n.y /= length, n.z /= length;
                    iv.position[0] = p.x, iv.position[1] = p.y, iv.position[2] = p.z;
                    iv.normal[0] = n.x, iv.normal[1] = n.y, iv.normal[2] = n.z;
                } else {
                    for (int i = 0; i < 3; ++i) {
                        iv.position[i] = v.location[i];
                        iv.normal[i] = tri.normals[k][i];
                    }
                }
            }
        }
    }
    return static_cast<int32_t>(count);
}
