/*
 * Turns a clock's milliseconds into text, choosing between a placeholder, tenths near the end and
 * plain minutes and seconds; fractions are cut off, not rounded.
 */
#include "render/clock_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

void formatClockText(char (&text)[clockTextSize], float clockMs, ClockFace face) {
    if (face == ClockFace::noClock) {
        std::snprintf(text, clockTextSize, "  -:--");
        return;
    }
    if (face == ClockFace::tenthsNearTheEnd && clockMs >= 0 && clockMs < 20000) {
        // 12345 ms gives 123 tenths, shown as 0:12.3.
        const int tenths = std::clamp(static_cast<int>(static_cast<double>(clockMs) * 0.01), 0, 199);
        std::snprintf(text, clockTextSize, "  0:%02d.%d", tenths / 10, tenths % 10);
        return;
    }
    // Whole seconds toward zero, held in 16 bits like the rest of the clock fields.
    const int16_t seconds = static_cast<int16_t>(static_cast<int32_t>(static_cast<double>(clockMs) * 0.001));
    // Both parts carry the sign: -65 s reads -1:-5.
    std::snprintf(text, clockTextSize, "%3d:%02d", seconds / 60, seconds % 60);
}
