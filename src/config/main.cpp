#include <gtk/gtk.h>

#include "config/settings_dialog.h"

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) return 1;
    runSettingsDialog();
    return 0;
}
