// motion_shots OUTDIR [WIDTH HEIGHT]: a turning frame of "3D Modern" (reflections and shadows,
// a middle game) drawn at each reduced scale a moving scene takes at that size and at full
// resolution from the same camera, written as PNG pictures (1024 x 768 unless given; needs an
// X display), and the structural similarity (SSIM: luma, 11 x 11 Gaussian window of deviation 1.5) of each scaled
// frame with the full one over the 3D region, the frame below the menu bar with the
// information windows off.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gl/scene_setup.h"
#include "gl/shot_files.h"
#include "interaction/view_presets.h"
#include "records/game_state.h"
#include "records/view_state.h"
#include "render/adaptive_scale.h"
#include "render/frame.h"

namespace {
int width = 1024, height = 768;

using Plane = std::vector<double>;

Plane luma(const std::vector<uint8_t>& rgb, int rows) {
    Plane y(static_cast<size_t>(width) * static_cast<size_t>(rows));
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = 0.299 * rgb[i * 3] + 0.587 * rgb[i * 3 + 1] + 0.114 * rgb[i * 3 + 2];
    return y;
}

// The plane blurred by the window, each way in turn; only the centres whose window lies inside
// the plane are meaningful.
Plane blurred(const Plane& p, int rows) {
    constexpr int radius = 5;
    double weights[2 * radius + 1], sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += weights[i + radius] = std::exp(-(i * i) / (2 * 1.5 * 1.5));
    for (double& w : weights) w /= sum;
    Plane across(p.size(), 0), both(p.size(), 0);
    for (int y = 0; y < rows; ++y)
        for (int x = radius; x < width - radius; ++x)
            for (int i = -radius; i <= radius; ++i)
                across[static_cast<size_t>(y * width + x)] += weights[i + radius] * p[static_cast<size_t>(y * width + x + i)];
    for (int y = radius; y < rows - radius; ++y)
        for (int x = radius; x < width - radius; ++x)
            for (int i = -radius; i <= radius; ++i)
                both[static_cast<size_t>(y * width + x)] += weights[i + radius] * across[static_cast<size_t>((y + i) * width + x)];
    return both;
}

double ssim(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int rows) {
    const Plane x = luma(a, rows), y = luma(b, rows);
    Plane xx(x.size()), yy(x.size()), xy(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        xx[i] = x[i] * x[i];
        yy[i] = y[i] * y[i];
        xy[i] = x[i] * y[i];
    }
    const Plane mx = blurred(x, rows), my = blurred(y, rows), mxx = blurred(xx, rows), myy = blurred(yy, rows),
                mxy = blurred(xy, rows);
    const double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    long count = 0;
    for (int row = 5; row < rows - 5; ++row) {
        for (int col = 5; col < width - 5; ++col) {
            const size_t i = static_cast<size_t>(row * width + col);
            const double vx = mxx[i] - mx[i] * mx[i], vy = myy[i] - my[i] * my[i], cov = mxy[i] - mx[i] * my[i];
            total += ((2 * mx[i] * my[i] + c1) * (2 * cov + c2)) / ((mx[i] * mx[i] + my[i] * my[i] + c1) * (vx + vy + c2));
            ++count;
        }
    }
    return count > 0 ? total / static_cast<double>(count) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    if (!readShotArguments(argc, argv, "motion_shots OUTDIR [WIDTH HEIGHT]", dir, width, height)) return 2;
    TestGlContext* gl = sceneContext(width, height);
    if (!gl) return 1;
    resetSceneRecords();
    presetModernView();
    setPosition(middleGame);
    viewState.clockOn = viewState.capturesOn = viewState.movesOn = 0;
    const float yaw = viewState.liveScene.yaw + 35.0f;

    adaptiveScale.chooser.step = 0;
    viewState.liveScene.yaw = yaw;
    drawFrame();
    const std::vector<uint8_t> full = gl->readPixels();
    bool ok = writeShot(dir + "/turning_full.png", width, height, full);
    // The menu bar, drawn alike in every frame, is left out of the comparison.
    const int rows = height - static_cast<int>(std::lround(48.0 * std::fmin(width / 1024.0, height / 768.0)));
    // The scales the game takes at this size.
    for (int step = 1; step <= deepestStepFor(height); ++step) {
        adaptiveScale.chooser.step = step;
        // The frame before stands half a degree away, so the frame at yaw moves.
        viewState.liveScene.yaw = yaw - 0.5f;
        drawFrame();
        viewState.liveScene.yaw = yaw;
        drawFrame();
        if (adaptiveScale.lastFrameScale != motionScales[step]) {
            std::fprintf(stderr, "the turning frame was not drawn at scale %.2f\n", static_cast<double>(motionScales[step]));
            return 1;
        }
        const std::vector<uint8_t> scaled = gl->readPixels();
        char name[64];
        std::snprintf(name, sizeof name, "/turning_%.2f.png", static_cast<double>(motionScales[step]));
        ok = writeShot(dir + name, width, height, scaled) && ok;
        std::printf("scale %.2f: SSIM %.4f\n", static_cast<double>(motionScales[step]), ssim(scaled, full, rows));
    }
    dropFramePictures();
    return ok ? 0 : 1;
}
