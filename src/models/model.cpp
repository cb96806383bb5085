#include "models/model.h"

Model::Model() : timer(createTimer()) {
    if (timer) timer->reset();
}

Model::~Model() = default;
