/*
 * Sets the fixed-function OpenGL state: the projection for a window size, and depth, texture,
 * lighting and culling. Both functions act on the current context, so one must exist first.
 */
#include <GL/gl.h>
#include <GL/glu.h>

#include "shell/window.h"

void resizeView(int width, int height) {
    // Keeps the aspect ratio below from dividing by zero.
    if (height == 0) height = 1;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height), static_cast<double>(0.1f), 1200.0);
    // Leaves model-view current, so later transforms do not alter the projection.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

bool initRenderState() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glClearStencil(0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_NORMALIZE);

    const GLfloat ambient0[] = {0.25f, 0.25f, 0.25f, 1.0f};
    const GLfloat diffuse0[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat specular0[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position0[] = {250.0f, 175.0f, 150.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient0);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse0);
    // OpenGL transforms the position by the model-view matrix current at this call; w = 1 makes it
    // a point light.
    glLightfv(GL_LIGHT0, GL_POSITION, position0);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular0);
    glEnable(GL_LIGHT0);

    // No specular is set: OpenGL's default for this light is black, so it adds no highlights.
    const GLfloat ambient1[] = {0.025f, 0.025f, 0.025f, 1.0f};
    const GLfloat diffuse1[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position1[] = {-250.0f, 100.0f, -125.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient1);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse1);
    glLightfv(GL_LIGHT1, GL_POSITION, position1);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    clearInputStateButKeys();
    return true;
}
