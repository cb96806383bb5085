#pragma once

// Shows the settings dialog and runs it until OK, Cancel or the close box. OK writes
// "ZKT.cfg" in the working directory; the other two write nothing. GTK must be initialised.
void runSettingsDialog();
