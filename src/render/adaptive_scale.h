#pragma once
#include <cstdint>

// While the scene moves on a renderer too slow for the frame budget, the background and the 3D
// scene are drawn into a corner of the back buffer at a reduced scale, copied into a texture
// and drawn back over the whole viewport with linear filtering; the overlay is drawn at full
// resolution on top. A still scene is always drawn at full resolution, exactly as without this.

constexpr int motionScaleSteps = 4;
// Of each side of the viewport; step 0 is the full picture.
constexpr float motionScales[motionScaleSteps] = {1.0f, 0.75f, 0.5f, 0.35f};

// Chooses the step from the times of the frames that drew a moving scene whole. It steps down
// once the median of the last three frames at a step is over the budget, and up only when that
// median, grown by the area of the larger step, would still leave a third of the budget
// free: a frame's cost falls by less than its area, so a step up never undoes the step down
// that led to it.
struct ScaleChooser {
    int step = 0;
    float recentMs[3] = {};  // the last frames' times at this step, oldest first
    int recentCount = 0;
};

// One moving frame of frameMs against budgetMs, with steps beyond deepestStep not taken.
void noteMovingFrame(ScaleChooser& chooser, float frameMs, float budgetMs, int deepestStep);

// The smallest scale keeps at least 360 rows of the scene: with fewer the pieces lose their
// shape (a turning frame at 0.35 of 768 rows is plainly blurred, at 0.35 of 1080 it is not).
int deepestStepFor(int32_t viewportHeight);

// The frame's own state, not a game record.
struct AdaptiveScale {
    ScaleChooser chooser;
    // While the scene changed within this many milliseconds it counts as moving: pointer
    // events under a drag arrive unevenly, and a lone still frame drawn at full resolution
    // between scaled ones would flicker and stall the motion.
    uint32_t holdMs = 100;
    uint32_t lastMotionMs = 0;
    bool motionSeen = false;
    bool lastFrameMoved = false;   // the last frame drew a moving scene whole (its time counts)
    float lastFrameScale = 1;      // the scale the last frame drew its scene at
    int deepestStep = motionScaleSteps - 1;  // for the viewport drawn last
    uint32_t texture = 0;
    int32_t textureWidth = 0, textureHeight = 0;
};

extern AdaptiveScale adaptiveScale;

// Whether the scene of a frame whose records say it moved (moved) at clock nowMs counts as
// moving, keeping the hold.
bool sceneCountsAsMoving(bool moved, uint32_t nowMs);

// After a frame has been shown: its time from its start to its swap, against the budget; only
// a frame that drew a moving scene whole is counted.
void noteFrameTime(float frameMs, float budgetMs);

// The scale a moving scene is drawn at now (1 when the renderer keeps to the budget).
float motionScale();

// Draws the scene with drawScene into the lower-left part of the viewport at scale, then over
// the whole viewport, scaled up; the viewport is left as it was. False (nothing drawn) when no
// texture could hold it: the caller draws the scene at full resolution.
bool drawScaledScene(const int32_t (&viewport)[4], float scale, void (*drawScene)());

// Frees the texture while its context is current.
void dropScaledPicture();
