// Per-material interleaved vertex arrays built from a model's groups.
#include <cmath>

#include "models/model.h"

namespace {

// Any negative materialIndex belongs to slot 0, not just -1; slot 3 takes materialIndex 2.
bool groupInSlot(const ModelGroup& group, int32_t slotIndex) {
    return slotIndex == 0 ? group.materialIndex < 0 : group.materialIndex == slotIndex - 1;
}

}  // namespace

// Counts the slot's triangles first so the array is sized once, then fills it, replacing what the
// slot held. The result is the triangle count, a third of the array's length.
int32_t Model::fillSlotVertices(MaterialSlot& slot, int32_t slotIndex) {
    size_t count = 0;
    for (const ModelGroup& group : groups)
        if (groupInSlot(group, slotIndex)) count += group.triangleIndices.size();

    // Elements start zeroed because skipped corners are never written, and sameListAs may later
    // compare the whole array byte for byte.
    slot.vertices.assign(count * 3, InterleavedVertex{});
    size_t out = 0;
    for (const ModelGroup& group : groups) {
        if (!groupInSlot(group, slotIndex)) continue;
        for (int32_t t : group.triangleIndices) {
            // A model refused half-way may hold indices past its arrays; those corners stay zero.
            const bool triangleOk = t >= 0 && static_cast<size_t>(t) < triangles.size();
            // out advances for skipped corners too, so the slot's triangle n keeps elements 3n to
            // 3n + 2 and a bad index shifts nothing after it.
            for (int k = 0; k < 3; ++k, ++out) {
                if (!triangleOk) continue;
                const ModelTriangle& tri = triangles[static_cast<size_t>(t)];
                const int32_t vi = tri.vertexIndices[k];
                if (vi < 0 || static_cast<size_t>(vi) >= vertices.size()) continue;
                InterleavedVertex& iv = slot.vertices[out];
                iv.texCoord[0] = tri.s[k];
                iv.texCoord[1] = tri.t[k];
                skinnedCorner(tri, k, vertices[static_cast<size_t>(vi)], iv.position, iv.normal);
            }
        }
    }
    return static_cast<int32_t>(count);
}

void Model::skinnedCorner(const ModelTriangle& triangle, int k, const ModelVertex& vertex, float position[3],
                          float normal[3]) const {
    // With jointCount 0 this holds for every boneId, so a model without a skeleton never reads
    // joints.
    if (vertex.boneId < 0 || vertex.boneId >= jointCount) {
        for (int i = 0; i < 3; ++i) {
            position[i] = vertex.location[i];
            normal[i] = triangle.normals[k][i];
        }
        return;
    }
    const Matrix4& f = joints[static_cast<size_t>(vertex.boneId)].final;
    Vector4 p(vertex.location[0], vertex.location[1], vertex.location[2]);
    p.transform(f);
    Vector4 n(triangle.normals[k][0], triangle.normals[k][1], triangle.normals[k][2]);
    // A normal is a direction, so the joint's translation must not move it.
    n.rotate(f);
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Dividing by a zero length would put NaN into the normal.
    if (length > 0.0f) n.x /= length, n.y /= length, n.z /= length;
    position[0] = p.x, position[1] = p.y, position[2] = p.z;
    normal[0] = n.x, normal[1] = n.y, normal[2] = n.z;
}
