#pragma once

#include "records/input_state.h"

// Everything but keyDown back to zero.
void clearInputStateButKeys();
