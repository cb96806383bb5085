/*
 * Turns the times of moving frames into a choice of scale step. Times gather in a window of three
 * whose median gives the verdict, and a change of step empties it, so the next verdict waits for
 * three new frames.
 */
#include "render/scale_chooser.h"

#include <algorithm>

namespace {
constexpr int framesPerVerdict = 3;
constexpr float budgetLeftBeforeStepUp = 1.0f / 3.0f;
constexpr float fewestRows = 360;

float medianOfThree(const float (&ms)[3]) {
    return std::max(std::min(ms[0], ms[1]), std::min(std::max(ms[0], ms[1]), ms[2]));
}

// Times taken at another step say nothing about this one.
void changeStep(ScaleChooser& chooser, int step) {
    chooser.step = step;
    chooser.recentCount = 0;
}
}  // namespace

int deepestStepFor(int32_t viewportHeight) {
    int step = 0;
    while (step + 1 < motionScaleSteps && static_cast<float>(viewportHeight) * motionScales[step + 1] >= fewestRows) ++step;
    return step;
}

void noteMovingFrame(ScaleChooser& chooser, float frameMs, float budgetMs, int deepestStep) {
    if (chooser.step > deepestStep) changeStep(chooser, std::max(deepestStep, 0));
    // The window is still full when the last verdict kept the step; the oldest time makes room.
    if (chooser.recentCount == framesPerVerdict) {
        std::copy(chooser.recentMs + 1, chooser.recentMs + framesPerVerdict, chooser.recentMs);
        --chooser.recentCount;
    }
    chooser.recentMs[chooser.recentCount++] = frameMs;
    if (chooser.recentCount < framesPerVerdict) return;
    const float typical = medianOfThree(chooser.recentMs);
    if (typical > budgetMs) {
        if (chooser.step < deepestStep) changeStep(chooser, chooser.step + 1);
        return;
    }
    if (chooser.step == 0) return;
    const float growth = motionScales[chooser.step - 1] / motionScales[chooser.step];
    // From step 1 growth is 1 / 0.75, so the cost is taken to rise about 1.78 times: with a budget
    // of 12 ms the median must be under 4.5 ms.
    if (typical * growth * growth < budgetMs * (1.0f - budgetLeftBeforeStepUp)) changeStep(chooser, chooser.step - 1);
}
