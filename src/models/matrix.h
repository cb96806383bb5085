#pragma once

// 4 x 4 float matrix, column-major: m[4 * column + row]; translation in m[12..14].
struct Matrix4 {
    float m[16];

    Matrix4() { setIdentity(); }
    void setIdentity();
    void setTranslation(const float v[3]);
    // Rotation about x by a[0], then y by a[1], then z by a[2]; writes only the 3 x 3 part.
    void setRotationRadians(const float a[3]);
    // this = this * b for affine matrices; the bottom rows of both are taken as (0 0 0 1).
    void postMultiply(const Matrix4& b);
};

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    Vector4() = default;
    Vector4(float px, float py, float pz) : x(px), y(py), z(pz), w(1.0f) {}
    void set(float px, float py, float pz) { x = px, y = py, z = pz, w = 1.0f; }
    void transform(const Matrix4& matrix);
    // The 3 x 3 part only; w becomes 1.
    void rotate(const Matrix4& matrix);
};
