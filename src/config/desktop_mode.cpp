/*
 * Asks GDK for the monitor and visual that describe the current desktop. Whatever cannot be found
 * stays 0 in the result, which detectDesktopMode then answers with its fallbacks.
 */
#include "config/desktop_mode.h"

DesktopMode queryDesktopMode(GdkDisplay* display) {
    DesktopMode mode;
    if (!display) return mode;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    // Some windowing systems name no primary monitor, so the first one stands in for it.
    if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) {
        GdkRectangle geometry;
        gdk_monitor_get_geometry(monitor, &geometry);
        // Geometry is in logical pixels; the display mode is counted in device pixels.
        int scale = gdk_monitor_get_scale_factor(monitor);
        // A logical width of 1280 at scale factor 2 is 2560 device pixels.
        mode.width = geometry.width * scale;
        mode.height = geometry.height * scale;
        mode.refreshHz = refreshHzFromMillihertz(gdk_monitor_get_refresh_rate(monitor));
    }
    GdkVisual* visual = gdk_screen_get_system_visual(gdk_display_get_default_screen(display));
    if (visual) mode.bitsPerPixel = gdk_visual_get_depth(visual);
    return mode;
}
