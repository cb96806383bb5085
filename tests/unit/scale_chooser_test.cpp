// The scale chooser of moving frames: frame times in, a step of scale out, with the hysteresis
// that keeps it from flickering between two steps.
#include <gtest/gtest.h>

#include <vector>

#include "render/scale_chooser.h"

namespace {
constexpr float budget60Hz = 1000.0f / 60.0f;

struct Sequence {
    const char* what;
    int startStep;
    int deepest;
    std::vector<float> frameMs;
    std::vector<int> stepAfter;  // after each frame
};

// Each frame's time fed in turn, the step checked after every one.
TEST(ScaleChooser, FrameTimesToSteps) {
    const Sequence cases[] = {
        {"within the budget the picture stays whole", 0, 3, {10, 12, 16, 16.5f, 9}, {0, 0, 0, 0, 0}},
        {"over the budget: a step down once three frames say so, one step at a time", 0, 3,
         {30, 30, 30, 25, 25, 25, 18, 18, 18}, {0, 0, 1, 1, 1, 2, 2, 2, 3}},
        {"a single slow frame among fast ones changes nothing", 0, 3, {10, 40, 10, 10, 45, 12}, {0, 0, 0, 0, 0, 0}},
        {"two slow frames of three step down", 0, 3, {40, 10, 40}, {0, 0, 1}},
        {"the deepest step is the floor", 1, 2, {40, 40, 40, 40, 40, 40, 40}, {1, 1, 2, 2, 2, 2, 2}},
        // At 0.5, 10 ms would be 22.5 ms at 0.75: over two thirds of the budget, so it stays.
        {"a frame within the budget but not by enough stays reduced", 2, 3, {10, 10, 10, 10, 10}, {2, 2, 2, 2, 2}},
        // 4 ms at 0.5 would be 9 ms at 0.75, and 9 ms would be 16 ms at 1: not a third free.
        {"a renderer that got faster steps back up one step at a time", 2, 3, {4, 4, 4, 9, 9, 9}, {2, 2, 1, 1, 1, 1}},
        {"a very fast one all the way", 2, 3, {2, 2, 2, 3, 3, 3}, {2, 2, 1, 1, 1, 0}},
        {"a window grown smaller takes the deepest step it allows at once", 3, 1, {10}, {1}},
    };
    for (const Sequence& c : cases) {
        ASSERT_EQ(c.frameMs.size(), c.stepAfter.size()) << c.what;
        ScaleChooser chooser;
        chooser.step = c.startStep;
        for (size_t i = 0; i < c.frameMs.size(); ++i) {
            noteMovingFrame(chooser, c.frameMs[i], budget60Hz, c.deepest);
            EXPECT_EQ(chooser.step, c.stepAfter[i]) << c.what << ", after frame " << i;
        }
    }
}

// Frames that cost a fixed part and a part that falls with the area, as a software renderer's
// do: the chooser settles on the largest step within the budget (or the deepest), and once it
// has stepped down it never steps up again.
TEST(ScaleChooser, SettlesWithoutFlickerOnASteadyRenderer) {
    struct Renderer {
        const char* what;
        float fixedMs, fullAreaMs;
        int settledStep;
    };
    const Renderer renderers[] = {
        {"fast: 12 ms whole", 2, 10, 0},
        {"1024 x 768 turning on two cores: 28 ms whole, 13 at 0.5", 8, 20, 2},
        {"fill-bound: 64 ms whole, 11 at 0.35", 4, 60, 3},
        {"too slow even at the deepest step", 20, 20, 3},
    };
    for (const Renderer& r : renderers) {
        ScaleChooser chooser;
        int changes = 0;
        int lastStep = chooser.step;
        for (int frame = 0; frame < 60; ++frame) {
            const float scale = motionScales[chooser.step];
            noteMovingFrame(chooser, r.fixedMs + r.fullAreaMs * scale * scale, budget60Hz, motionScaleSteps - 1);
            if (chooser.step != lastStep) {
                EXPECT_GT(chooser.step, lastStep) << r.what << ": stepped back up at frame " << frame;
                ++changes;
                lastStep = chooser.step;
            }
        }
        EXPECT_EQ(chooser.step, r.settledStep) << r.what;
        EXPECT_EQ(changes, r.settledStep) << r.what;
    }
}

TEST(ScaleChooser, TheDeepestStepKeepsThreeHundredAndSixtyRows) {
    const struct {
        int32_t height;
        int deepest;
    } cases[] = {{300, 0}, {479, 0}, {480, 1}, {719, 1}, {720, 2}, {768, 2}, {1028, 2}, {1029, 3}, {1080, 3}, {2160, 3}};
    for (const auto& c : cases) EXPECT_EQ(deepestStepFor(c.height), c.deepest) << c.height << " rows";
}
}  // namespace
