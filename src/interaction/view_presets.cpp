/*
 * Sets the live camera from a fixed table and recognises when it still matches an entry. Both
 * directions read the same table, so its order is also the numbering viewPresetShown returns.
 */
#include "interaction/view_presets.h"

#include "records/view_state.h"

namespace {
struct ViewPreset {
    int16_t flat, distance;
    float pitch, yaw, panX, panY;
};
constexpr ViewPreset presets[3] = {
    {1, 81, 90.0f, 0.0f, -16.28f, -1.64f},   // flat
    {0, 97, 47.75f, 0.0f, -3.64f, 5.4f},     // "3D Classic"
    {0, 105, 50.0f, 20.0f, -23.0f, 15.0f},   // "3D Modern"
};

void applyPreset(const ViewPreset& p) {
    SceneState& scene = viewState.liveScene;
    viewState.flatView = p.flat;
    scene.distance = p.distance;
    scene.pitch = p.pitch;
    scene.height = 0;
    scene.yaw = p.yaw;
    scene.panX = p.panX;
    scene.panY = p.panY;
    scene.panZ = 0;
    viewState.spinSpeed = 0;
    // Mode 1 with speed 0 holds the yaw; in another mode turnBoard would bring the third preset's
    // 20 degrees back to 0.
    viewState.spinMode = 1;
}
}  // namespace

void presetFlatView() { applyPreset(presets[0]); }
void presetClassicView() { applyPreset(presets[1]); }
void presetModernView() { applyPreset(presets[2]); }

// Exact float comparison works because applyPreset copies these very values.
int viewPresetShown() {
    const SceneState& s = viewState.liveScene;
    for (int i = 0; i < 3; ++i) {
        const ViewPreset& p = presets[i];
        if (viewState.flatView == p.flat && s.distance == p.distance && s.pitch == p.pitch && s.height == 0 &&
            s.yaw == p.yaw && s.panX == p.panX && s.panY == p.panY && s.panZ == 0)
            return i;
    }
    return -1;
}
