/*
 * Starts GTK and runs the settings dialog until it closes, or exits with status 1 when no display
 * can be opened.
 */
#include <gtk/gtk.h>

#include <cstdio>

#include "config/settings_dialog.h"

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "config: cannot open the display\n");
        return 1;
    }
    runSettingsDialog();
    return 0;
}
