/*
 * Poses the model's skeleton over time. The parser stores keyframes through setKeyframe, then
 * setupJoints builds the rest matrices and moves vertices and normals into the space of their
 * bones, and restartAnimation puts the joints in the rest pose. From then on advanceAnimation
 * turns the timer's time into each joint's final matrix, which fillSlotVertices applies to the
 * geometry. The key cursors kept in the joints only move forward, so going back in time takes a
 * restart.
 */
#include "models/model.h"

// Writes into key arrays that must already have their full size; an index outside them is ignored
// and adds no key. Times are in milliseconds, while the parser reads seconds and multiplies by
// 1000.
void Model::setKeyframe(int32_t jointIndex, int32_t keyIndex, float timeMs, const float values[3], bool isRotation) {
    if (jointIndex < 0 || jointIndex >= jointCount) return;
    Joint& joint = joints[static_cast<size_t>(jointIndex)];
    std::vector<Keyframe>& keys = isRotation ? joint.rotationKeys : joint.translationKeys;
    if (keyIndex < 0 || static_cast<size_t>(keyIndex) >= keys.size()) return;
    Keyframe& key = keys[static_cast<size_t>(keyIndex)];
    key.jointIndex = jointIndex;
    key.timeMs = timeMs;
    key.values[0] = values[0];
    key.values[1] = values[1];
    key.values[2] = values[2];
}

namespace {

// The inverse of an orthonormal rotation: the transposed 3 x 3 part.
void inverseRotate(const Matrix4& a, float v[3]) {
    // The matrix is stored by columns, so each line here is a dot product with one column. For a
    // quarter turn about z (m[1] = 1, m[4] = -1), which takes x to y, (0, 1, 0) goes back to (1,
    // 0, 0).
    const float* m = a.m;
    const float x = v[0], y = v[1], z = v[2];
    v[0] = m[0] * x + m[1] * y + m[2] * z;
    v[1] = m[4] * x + m[5] * y + m[6] * z;
    v[2] = m[8] * x + m[9] * y + m[10] * z;
}

bool validJoint(int32_t index, int32_t jointCount) { return index >= 0 && index < jointCount; }

}  // namespace

// Must run once per loaded geometry: it rewrites locations and normals in place, and a second run
// would take the bone transform out of them twice.
void Model::setupJoints() {
    for (Joint& joint : joints) {
        joint.relative.setRotationRadians(joint.localRotation);
        joint.relative.setTranslation(joint.localTranslation);
        if (validJoint(joint.parent, jointCount)) {
            joint.absolute = joints[static_cast<size_t>(joint.parent)].absolute;
            joint.absolute.postMultiply(joint.relative);
        } else {
            joint.absolute = joint.relative;
        }
    }
    for (ModelVertex& vertex : vertices) {
        if (vertex.boneId == -1 || !validJoint(vertex.boneId, jointCount)) continue;
        const Matrix4& a = joints[static_cast<size_t>(vertex.boneId)].absolute;
        // Undoes absolute in reverse order: the translation was applied last, so it comes off
        // before the rotation is inverted.
        vertex.location[0] -= a.m[12];
        vertex.location[1] -= a.m[13];
        vertex.location[2] -= a.m[14];
        inverseRotate(a, vertex.location);
    }
    for (ModelTriangle& triangle : triangles) {
        for (int k = 0; k < 3; ++k) {
            int32_t v = triangle.vertexIndices[k];
            if (v < 0 || static_cast<size_t>(v) >= vertices.size()) continue;
            int8_t bone = vertices[static_cast<size_t>(v)].boneId;
            if (bone == -1 || !validJoint(bone, jointCount)) continue;
            // A normal is a direction, so only the rotation is undone. Normals belong to triangle
            // corners, and each follows the bone of the vertex at its corner.
            inverseRotate(joints[static_cast<size_t>(bone)].absolute, triangle.normals[k]);
        }
    }
}

void Model::restartAnimation() {
    for (Joint& joint : joints) {
        joint.currentTranslationKey = 0;
        joint.currentRotationKey = 0;
        // With final equal to absolute, the bone-space vertices come out where the file placed
        // them, up to rounding.
        joint.final = joint.absolute;
    }
    if (timer) timer->reset();
}

namespace {

// Linear interpolation over keys with ascending times, resuming at the cursor. A kind
// without keys contributes nothing (zero angles or zero translation).
void interpolateKeys(const std::vector<Keyframe>& keys, int32_t& cursor, double time, float out[3]) {
    const int32_t count = static_cast<int32_t>(keys.size());
    if (count == 0) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    // Resumes at the key reached last time, so steady playback does not search from the start on
    // every call.
    int32_t f = cursor < 0 ? 0 : cursor;
    while (f < count && keys[static_cast<size_t>(f)].timeMs < time) ++f;
    cursor = f;
    // Up to the first key its values hold, and past the last key the last ones do.
    if (f == 0) {
        for (int i = 0; i < 3; ++i) out[i] = keys[0].values[i];
    } else if (f == count) {
        for (int i = 0; i < 3; ++i) out[i] = keys[static_cast<size_t>(count - 1)].values[i];
    } else {
        const Keyframe& p = keys[static_cast<size_t>(f - 1)];
        const Keyframe& n = keys[static_cast<size_t>(f)];
        // The search stopped with p before time and n at or after it, so the divisor is above
        // zero. With keys at 100 and 200 ms holding 2 and 4, time 150 gives s = 0.5 and the value
        // 3.
        const double s = (time - p.timeMs) / (static_cast<double>(n.timeMs) - p.timeMs);
        for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(p.values[i] + (n.values[i] - p.values[i]) * s);
    }
}

}  // namespace

void Model::advanceAnimation() {
    // Without a timer the time stays 0.
    double time = timer ? timer->elapsedMs() : 0.0;
    if (time > totalTimeMs) {
        if (looping) {
            restartAnimation();
            // time was read before the restart reset the timer, so it has to be zeroed here as
            // well.
            time = 0.0;
        } else {
            time = totalTimeMs;
        }
    }
    for (int32_t j = 0; j < jointCount; ++j) {
        Joint& joint = joints[static_cast<size_t>(j)];
        if (joint.rotationKeys.empty() && joint.translationKeys.empty()) {
            joint.final = joint.absolute;
            continue;
        }
        float translation[3];
        float angles[3];
        interpolateKeys(joint.translationKeys, joint.currentTranslationKey, time, translation);
        interpolateKeys(joint.rotationKeys, joint.currentRotationKey, time, angles);
        Matrix4 transform;
        transform.setRotationRadians(angles);
        transform.setTranslation(translation);
        // Keys hold offsets from the rest pose, not whole poses: the keyed transform is applied on
        // top of relative, and the parent's final then carries the result into model space.
        Matrix4 relativeFinal = joint.relative;
        relativeFinal.postMultiply(transform);
        if (validJoint(joint.parent, jointCount)) {
            joint.final = joints[static_cast<size_t>(joint.parent)].final;
            joint.final.postMultiply(relativeFinal);
        } else {
            joint.final = relativeFinal;
        }
    }
}
