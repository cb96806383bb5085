/*
 * Switches the live camera at once to one of three fixed set-ups, all written through applyPreset
 * so that no field keeps a value from the previous view.
 */
#include "interaction/view_presets.h"

#include "records/view_state.h"

namespace {
void applyPreset(int16_t flat, int16_t distance, float pitch, float yaw, float panX, float panY) {
    SceneState& scene = viewState.liveScene;
    viewState.flatView = flat;
    scene.distance = distance;
    scene.pitch = pitch;
    scene.height = 0;
    scene.yaw = yaw;
    scene.panX = panX;
    scene.panY = panY;
    scene.panZ = 0;
    viewState.spinSpeed = 0;
    // Mode 1 at speed 0 holds the yaw; outside mode 1 the tick's turnBoard would bring a yaw of 20
    // back to 0.
    viewState.spinMode = 1;
}
}  // namespace

void presetFlatView() { applyPreset(1, 81, 90.0f, 0.0f, -16.28f, -1.64f); }
void presetClassicView() { applyPreset(0, 97, 47.75f, 0.0f, -3.64f, 5.4f); }
void presetModernView() { applyPreset(0, 105, 50.0f, 20.0f, -23.0f, 15.0f); }
