#pragma once
#include <cstdint>

// The scale a moving scene is drawn at, chosen from the times of the frames that drew one.

constexpr int motionScaleSteps = 4;
// Of each side of the viewport; step 0 is the full picture.
constexpr float motionScales[motionScaleSteps] = {1.0f, 0.75f, 0.5f, 0.35f};

// It steps down once the median of the last three frames at a step is over the budget, and up
// only when that median, grown by the area of the larger step, would still leave a third of
// the budget free: a frame's cost falls by less than its area, so a step up never undoes the
// step down that led to it. A single slow frame changes nothing.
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
