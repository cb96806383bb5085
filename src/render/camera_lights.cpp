#include <GL/gl.h>

#include "render/frame_record.h"
#include "render/frame.h"

namespace {
// Lights 0 and 1 are placed after the camera's tilt but before the board's turn, so they stay
// put while the board spins.
const GLfloat light0Position[4] = {250.0f, 175.0f, 150.0f, 1.0f};
const GLfloat light1Position[4] = {-250.0f, 100.0f, -125.0f, 1.0f};

const GLfloat topLightAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat topLightDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat topLightPosition[4] = {0.0f, 250.0f, 0.0f, 1.0f};
}  // namespace

void applyCamera() {
    const SceneState& scene = frameRecord.scene.scene;
    glTranslatef(scene.panX, scene.panY, scene.panZ);
    glTranslatef(0.0f, 0.0f, -static_cast<float>(scene.distance));
    glRotatef(scene.pitch, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, -static_cast<float>(scene.height), 0.0f);
    glLightfv(GL_LIGHT0, GL_POSITION, light0Position);
    glLightfv(GL_LIGHT1, GL_POSITION, light1Position);
    // The lights stay with the viewer when the board turns to Black's side, so its pieces
    // are lit and shadowed as White's are from the other side.
    const float yaw = boardYaw(scene);
    if (yaw != 0.0f) glRotatef(yaw, 0.0f, 1.0f, 0.0f);
}

void enableTopLight() {
    glLightfv(GL_LIGHT2, GL_AMBIENT, topLightAmbient);
    glLightfv(GL_LIGHT2, GL_DIFFUSE, topLightDiffuse);
    // Under the look-at alone, this lands at (0, 250, -50) in eye space.
    glLightfv(GL_LIGHT2, GL_POSITION, topLightPosition);
    glEnable(GL_LIGHT2);
}

void disableTopLight() { glDisable(GL_LIGHT2); }
