#pragma once

#include "assets/asset_names.h"
#include "models/model.h"

// The model slots: every drawn object of the game, created and loaded once at start-up by the
// asset catalogue (shell/asset_catalogue.h) and never changed afterwards. Null until then.
// Groups are indexed as their name tables in assets/asset_names.h.
extern Ms3dModel* aboutModel;
extern Ms3dModel* boardModels[boardVariantCount];
extern Ms3dModel* boardShadowModel;
extern Ms3dModel* pieceShadowModels[pieceKindCount];
extern Ms3dModel* pieceModels[pieceSetCount * 12];  // [set * 12 + piece index]
extern Ms3dModel* flatPieceModels[12];
extern Ms3dModel* pointerModels[pointerVariantCount];
extern Ms3dModel* squareModel;
extern Ms3dModel* selectionModels[2];
extern Ms3dModel* highlightModel;
extern Ms3dModel* screenGradientModel;
extern Ms3dModel* promotionModel;
extern Ms3dModel* titleBarModel;
extern Ms3dModel* titleBarShadowModel;
extern Ms3dModel* titleButtonModels[2];
extern Ms3dModel* menuHighlightModel;
extern Ms3dModel* menuModels[2];
extern Ms3dModel* clockPanelModels[clockPanelCount];   // time, captures, moves, bottom
extern Ms3dModel* clockShadowModels[clockPanelCount];
extern Ms3dModel* gameSelectModel;
extern Ms3dModel* playerDescriptionModels[6];          // 0 human, 1..5 computer levels
extern Ms3dModel* playerModels[6];
extern Ms3dModel* playerButtonHighlightModels[2];
extern Ms3dModel* startGameModels[2];
extern Ms3dModel* gameSelectShadowModel;
extern Ms3dModel* capturedPieceModels[capturedPieceCount];

// Boards and piece sets whose textures are not loaded yet: start-up loads those of the ones
// chosen then, and the others wait until they are first chosen (loadChosenTextures).
extern bool boardTexturesWaiting[boardVariantCount];
extern bool pieceSetTexturesWaiting[pieceSetCount];
// A model's textures from the open pack in appState (nothing for no model). Needs the game's
// OpenGL context current.
void loadModelTextures(Ms3dModel* model);
// Loads the textures of this board and piece set when they are still waiting.
void loadChosenTextures(int board, int pieceSet);

// Counts the catalogue loads into these slots, so a picture kept from earlier slots is known
// to be stale.
extern uint32_t catalogueGeneration;

// Information window indices into clockPanelModels and clockShadowModels.
enum InfoWindow : int { infoWindowTime = 0, infoWindowCaptures = 1, infoWindowMoves = 2, infoWindowBottom = 3 };
