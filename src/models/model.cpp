/*
 * Ties the timer and the asset-budget charge to the model's lifetime.
 */
#include "models/model.h"
#include "platform/asset_budget.h"

Model::Model() : timer(createTimer()) {
    if (timer) timer->reset();
}

Model::~Model() { giveBackAssetMemory(assetMemoryHeld); }
