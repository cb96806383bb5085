/*
 * Paints the icon with cairo on an image surface and converts the result to a pixbuf. Later shapes
 * cover earlier ones, so the bezel has to be painted before the screen.
 */
#include "config/program_icon.h"

#include <gdk/gdk.h>

// The caller owns the returned pixbuf and releases its reference.
GdkPixbuf* createProgramIcon(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Shapes are laid out on a 16 by 16 grid; at size 48 one grid unit is 3 pixels.
    double u = size / 16.0;

    // Stand and foot.
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.34);
    cairo_rectangle(cr, 7 * u, 12 * u, 2 * u, 2 * u);
    cairo_rectangle(cr, 4 * u, 14 * u, 8 * u, 1.5 * u);
    cairo_fill(cr);
    // Bezel.
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.22);
    cairo_rectangle(cr, 0.5 * u, 1 * u, 15 * u, 11 * u);
    cairo_fill(cr);
    // Screen: a 4 x 3 chequerboard.
    double cellW = 13 * u / 4, cellH = 9 * u / 3;
    for (int row = 0; row < 3; ++row) {
        for (int file = 0; file < 4; ++file) {
            // Even sums of row and file are light, which makes the top left cell light.
            if ((row + file) % 2 == 0) cairo_set_source_rgb(cr, 0.93, 0.85, 0.66);
            else cairo_set_source_rgb(cr, 0.55, 0.35, 0.20);
            cairo_rectangle(cr, 1.5 * u + file * cellW, 2 * u + row * cellH, cellW, cellH);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // The pixels are copied out here, so the surface can be destroyed right afterwards.
    GdkPixbuf* icon = gdk_pixbuf_get_from_surface(surface, 0, 0, size, size);
    cairo_surface_destroy(surface);
    return icon;
}
