#pragma once

// Phase 1 (start-up step 5): creates every model slot and loads its model file from the open
// pack, with its texture and alpha-map renames; the opening card's textures load at once.
// A model missing from the pack stays empty and draws nothing; a damaged one goes through the
// model-format failure.
void loadCatalogueModels();

// Which textures phase 2 loads: every one, or of the boards and piece sets only those chosen
// in viewState, the others waiting until first chosen (render/model_slots.h).
enum class CatalogueTextures { all, chosenOnly };

// Phase 2 (start-up step 9): loads the textures of every other model, in the catalogue's order.
void loadCatalogueTextures(CatalogueTextures which = CatalogueTextures::all);

// Starts reading and decoding, on a worker thread, the bitmaps that loadCatalogueTextures will
// upload, in its order (assets/bitmap_prefetch.h). Call once the models and their renames are
// in; nothing of it shows before loadCatalogueTextures, which ends it.
void startCatalogueTexturePrefetch(CatalogueTextures which = CatalogueTextures::all);
