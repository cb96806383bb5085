/*
 * Tells an installed game by the tail of its executable's folder, whatever the prefix before it.
 */
#include "shell/install_layout.h"

#include <string>

#include "platform/process.h"

bool runsInstalled() {
    const std::string installed = "/lib/games/orvane/";
    const std::string folder = executableDirectory();
    // The size test comes first, since a shorter folder would make the subtraction wrap round.
    return folder.size() >= installed.size() &&
           folder.compare(folder.size() - installed.size(), installed.size(), installed) == 0;
}
