#pragma once
// The game's records and model slots made ready for drawing frames in a test: one OpenGL
// context for the whole program, the game's render state and projection, the generated pack
// opened as start-up opens it, the catalogue loaded in both phases, a new game, the opening
// card gone and ready set.
#include "shell/asset_catalogue.h"
#include "support/gl_context.h"

// Null when no context could be made (no DISPLAY) or the pack is missing; why is printed.
// With chosenOnly the view record gets its start values first and, as the game starts, only
// the boards and piece sets chosen in it get their textures; the first call decides.
TestGlContext* sceneContext(int width, int height, CatalogueTextures which = CatalogueTextures::all);

// The start of every case: the view record's start values with the given camera preset
// applied by the caller afterwards, a new game, no fade, no opening card, no setup card.
void resetSceneRecords();
