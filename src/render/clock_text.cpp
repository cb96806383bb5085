#include "render/clock_text.h"

#include <cstdint>
#include <cstdio>

void formatClockText(char (&text)[clockTextSize], float clockMs) {
    // Whole seconds toward zero, held in 16 bits like the rest of the clock fields.
    const int16_t seconds = static_cast<int16_t>(static_cast<int32_t>(static_cast<double>(clockMs) * 0.001));
    std::snprintf(text, clockTextSize, "%3d:%02d", seconds / 60, seconds % 60);
}
