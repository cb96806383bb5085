#pragma once
#include <gdk/gdk.h>

#include "config/config_logic.h"

// The primary monitor's size in device pixels, its refresh rate and the screen's visual depth.
DesktopMode queryDesktopMode(GdkDisplay* display);
