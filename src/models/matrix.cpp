/*
 * Builds affine matrices and carries points and directions through them, treating vectors as
 * columns to the right of the matrix. The translation and rotation setters each write only their
 * own elements, so both can be applied to one identity matrix in either order; postMultiply then
 * chains such matrices.
 */
#include "models/matrix.h"

#include <cmath>

void Matrix4::setIdentity() {
    for (float& e : m) e = 0.0f;
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

void Matrix4::setTranslation(const float v[3]) {
    m[12] = v[0];
    m[13] = v[1];
    m[14] = v[2];
}

// This is Rz * Ry * Rx written out. For a = (0, 0, pi/2), m[0] is about 0 and m[1] is 1: the x
// axis turns onto y.
void Matrix4::setRotationRadians(const float a[3]) {
    const double cx = std::cos(a[0]), sx = std::sin(a[0]);
    const double cy = std::cos(a[1]), sy = std::sin(a[1]);
    const double cz = std::cos(a[2]), sz = std::sin(a[2]);
    m[0] = static_cast<float>(cy * cz);
    m[1] = static_cast<float>(cy * sz);
    m[2] = static_cast<float>(-sy);
    m[4] = static_cast<float>(sx * sy * cz - cx * sz);
    m[5] = static_cast<float>(sx * sy * sz + cx * cz);
    m[6] = static_cast<float>(sx * cy);
    m[8] = static_cast<float>(cx * sy * cz + sx * sz);
    m[9] = static_cast<float>(cx * sy * sz - sx * cz);
    m[10] = static_cast<float>(cx * cy);
}

void Matrix4::postMultiply(const Matrix4& b) {
    const float* a = m;
    const float* n = b.m;
    // The result is collected apart because m is still being read, and b may be this same matrix.
    float r[16];
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            r[4 * col + row] = a[row] * n[4 * col] + a[4 + row] * n[4 * col + 1] + a[8 + row] * n[4 * col + 2];
        }
    }
    for (int row = 0; row < 3; ++row) {
        // Turns b's translation by this matrix, then adds this one's own translation.
        r[12 + row] = a[row] * n[12] + a[4 + row] * n[13] + a[8 + row] * n[14] + a[12 + row];
    }
    r[3] = r[7] = r[11] = 0.0f;
    r[15] = 1.0f;
    for (int i = 0; i < 16; ++i) m[i] = r[i];
}

void Vector4::transform(const Matrix4& matrix) {
    const float* m = matrix.m;
    // The old coordinates are kept because x is overwritten before y and z are computed; the
    // incoming w is ignored and counts as 1.
    const float ox = x, oy = y, oz = z;
    x = m[0] * ox + m[4] * oy + m[8] * oz + m[12];
    y = m[1] * ox + m[5] * oy + m[9] * oz + m[13];
    z = m[2] * ox + m[6] * oy + m[10] * oz + m[14];
    w = m[3] * ox + m[7] * oy + m[11] * oz + m[15];
}

void Vector4::rotate(const Matrix4& matrix) {
    const float* m = matrix.m;
    const float ox = x, oy = y, oz = z;
    x = m[0] * ox + m[4] * oy + m[8] * oz;
    y = m[1] * ox + m[5] * oy + m[9] * oz;
    z = m[2] * ox + m[6] * oy + m[10] * oz;
    w = 1.0f;
}
