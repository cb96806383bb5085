#pragma once
#include <cstdint>

#include "records/layout_state.h"
#include "records/view_state.h"

// Start values of everything not reset by a new game (except the tick's time base and the
// cursor anchor, which start-up takes first), without the camera preset, which the caller
// applies next. The pointer starts in the middle of a window of that size.
void initViewState(int32_t windowWidth, int32_t windowHeight);
// The layout record for a window of that size (sizes below one pixel count as one); the
// player's settings and the game are left as they are, so a resize calls this alone.
void computeLayout(int32_t windowWidth, int32_t windowHeight);
