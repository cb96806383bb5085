#pragma once
#include <cstdint>

#include "render/scale_chooser.h"

// While the scene moves on a renderer too slow for the frame budget, the background and the 3D
// scene are drawn into a corner of the back buffer at a reduced scale, copied into a texture
// and drawn back over the whole viewport with linear filtering; the overlay is drawn at full
// resolution on top. A still scene is always drawn at full resolution, exactly as without this.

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
    bool drawingScaled = false;    // while the scene is drawn at a reduced scale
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
