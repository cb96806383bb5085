#pragma once
#include <cstdint>

#include "records/view_state.h"

// Start values of everything not reset by a new game (except the tick's time base and the
// cursor anchor, which start-up takes first), the layout values without the camera preset,
// which the caller applies next.
void initViewState(int32_t screenWidth, int32_t screenHeight);
