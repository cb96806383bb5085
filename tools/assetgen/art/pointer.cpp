#include <cmath>
#include <string>

#include "art/overlay_layout.h"
#include "kit/overlay_quads.h"
#include "art/art.h"
#include "kit/pack_entries.h"
#include "kit/raster.h"

// The mouse pointer: an arrow whose tip is the model's origin (the mouse position), its
// highlighted version, and nine "computer thinking" frames that add a ring of dots. The
// thinking frames share one alpha map, so they differ only in their textures.
namespace {

constexpr int size = 64;               // texture pixels for 32 screen pixels at 1024 × 768
constexpr float ringX = 45, ringY = 47, ringRadius = 16.5f;

Coverage arrowShape() {
    // In screen pixels at 1024 × 768, doubled for the texture; the tip sits just inside the
    // picture so that its outline is not cut.
    const float pts[] = {0, 0, 0, 22, 5, 17.5f, 8.6f, 25.6f, 12.2f, 24.1f, 8.8f, 16.3f, 15.6f, 16.1f};
    std::vector<float> xy;
    for (float v : pts) xy.push_back(1.2f + v * 2.0f);
    return polygon(size, size, xy);
}

Canvas arrowPicture(const Coverage& arrow, Colour fill) {
    Canvas c(size, size);
    paint(c, arrow, {0, 0, 0});
    paint(c, subtract(arrow, outline(arrow, 2.6f)), fill);
    return c;
}

}  // namespace

void addPointerAssets(std::vector<PackSource>& entries) {
    const Coverage arrow = arrowShape();
    const Coverage arrowShadow = subtract(scaled(blurred(shifted(arrow, 3, 4), 2.0f), 0.35f), arrow);
    addBmp(entries, "MousePointer.bmp", premultipliedImage(arrowPicture(arrow, {1, 1, 1}), arrow));
    addBmp(entries, "MousePointer_Highlight.bmp", premultipliedImage(arrowPicture(arrow, rgb255(255, 212, 84)), arrow));
    addBmp(entries, "MousePointerMask.bmp", maskImage(arrow, &arrowShadow));
    addModel(entries, "MousePointer.ms3d", overlayQuad(pointerRect, "MousePointer.bmp", "MousePointerMask.bmp", size, size));

    const Coverage ring = disc(size, size, ringX, ringY, ringRadius);
    const Coverage shape = unionOf(arrow, ring);
    const Coverage shadow = subtract(scaled(blurred(shifted(shape, 3, 4), 2.0f), 0.35f), shape);
    addBmp(entries, "MousePointerComputerMask.bmp", maskImage(shape, &shadow));
    for (int frame = 0; frame < 9; ++frame) {
        Canvas c = arrowPicture(arrow, {1, 1, 1});
        paint(c, ring, rgb255(34, 42, 66));
        paint(c, outline(ring, 1.6f), rgb255(0, 0, 0));
        for (int dot = 0; dot < 8; ++dot) {
            const double angle = -3.14159265358979 / 2 + dot * 3.14159265358979 / 4;
            const float x = ringX + 10.0f * float(std::cos(angle)), y = ringY + 10.0f * float(std::sin(angle));
            // Frame f > 0 lights dot f − 1 with a fading trail behind it; frame 0 rests.
            float glow = 0;
            if (frame > 0) {
                const int behind = (frame - 1 - dot + 8) % 8;
                glow = behind == 0 ? 1.0f : behind == 1 ? 0.55f : behind == 2 ? 0.25f : 0.0f;
            }
            paint(c, disc(size, size, x, y, 3.2f), mix(rgb255(96, 108, 140), rgb255(255, 214, 90), glow));
        }
        const std::string name = frame == 0 ? "MousePointerComputer.bmp" : "MousePointerComputer" + std::to_string(frame) + ".bmp";
        addBmp(entries, name, premultipliedImage(c, shape));
    }
}
