#include "render/model_slots.h"

Ms3dModel* aboutModel = nullptr;
Ms3dModel* boardModels[boardVariantCount] = {};
Ms3dModel* boardShadowModel = nullptr;
Ms3dModel* pieceShadowModels[pieceKindCount] = {};
Ms3dModel* pieceModels[pieceSetCount * 12] = {};
Ms3dModel* flatPieceModels[12] = {};
Ms3dModel* pointerModels[pointerVariantCount] = {};
Ms3dModel* squareModel = nullptr;
Ms3dModel* selectionModels[2] = {};
Ms3dModel* highlightModel = nullptr;
Ms3dModel* screenGradientModel = nullptr;
Ms3dModel* promotionModel = nullptr;
Ms3dModel* titleBarModel = nullptr;
Ms3dModel* titleBarShadowModel = nullptr;
Ms3dModel* titleButtonModels[2] = {};
Ms3dModel* menuHighlightModel = nullptr;
Ms3dModel* menuModels[2] = {};
Ms3dModel* clockPanelModels[clockPanelCount] = {};
Ms3dModel* clockShadowModels[clockPanelCount] = {};
Ms3dModel* gameSelectModel = nullptr;
Ms3dModel* playerDescriptionModels[6] = {};
Ms3dModel* playerModels[6] = {};
Ms3dModel* playerButtonHighlightModels[2] = {};
Ms3dModel* startGameModels[2] = {};
Ms3dModel* gameSelectShadowModel = nullptr;
Ms3dModel* capturedPieceModels[capturedPieceCount] = {};

uint32_t catalogueGeneration = 0;
