#pragma once
#include <gdk-pixbuf/gdk-pixbuf.h>

// The program's icon, drawn in code: a small monitor showing a chequered board.
GdkPixbuf* createProgramIcon(int size);
