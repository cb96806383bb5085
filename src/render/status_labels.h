#pragma once
#include <cstdint>

// The two labels in the title bar, side 1's and side 2's; null draws no label. On odd
// calendar seconds they name the sides; on even seconds they tell check or, once the game is
// over, its result, so each label alternates every second.
struct StatusLabels {
    const char* side1;
    const char* side2;
};
StatusLabels statusLabelsAt(int64_t calendarSeconds);

// The note in the title bar while the game record cannot be written; null when it can.
const char* recordNote();
