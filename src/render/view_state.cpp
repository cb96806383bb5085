#include "render/view_state.h"
