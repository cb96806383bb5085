#pragma once

// The game runs from its installed folder (<prefix>/lib/games/orvane/, beside the settings
// program), not from a build's or a copied folder.
bool runsInstalled();
