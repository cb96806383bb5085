#pragma once
#include <GL/gl.h>

// Projection x modelview of the current matrices, column-major as OpenGL keeps them: a point
// p of model space lies at toClip * (p, 1) in clip space.
inline void currentModelToClip(float toClip[16]) {
    GLfloat modelview[16], projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelview[column * 4 + k];
            toClip[column * 4 + row] = sum;
        }
}

// Corner c (0..7, one bit per axis) of the box from low to high, in clip space.
inline void boxCornerToClip(const float toClip[16], const float low[3], const float high[3], int c, float clip[4]) {
    const float point[3] = {(c & 1) ? high[0] : low[0], (c & 2) ? high[1] : low[1], (c & 4) ? high[2] : low[2]};
    for (int row = 0; row < 4; ++row)
        clip[row] = toClip[row] * point[0] + toClip[4 + row] * point[1] + toClip[8 + row] * point[2] + toClip[12 + row];
}
