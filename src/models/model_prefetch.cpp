#include "models/model_prefetch.h"

#include <memory>

#include "assets/page_buffer.h"
#include "platform/asset_budget.h"
#include "platform/read_ahead.h"

namespace {
struct ParsedModel {
    std::unique_ptr<Ms3dModel> model;  // null: missing, too large, unreadable or refused
    uint64_t charge = 0;
};

// Made once and never destroyed: a destructor would stop and join the worker at exit, also in
// a forked child (a message box's) where that thread does not exist and the join never ends.
ReadAhead<ParsedModel>& models = *new ReadAhead<ParsedModel>();

ParsedModel parseAhead(const char* file, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    ParsedModel parsed;
    uint64_t offset = 0;
    const int32_t index = locatePackEntry(file, directory, entryCount, offset);
    if (index == packEntryNotFound) return parsed;
    const uint32_t size = packEntrySize(directory[index]);
    if (size > maxModelFileBytes) return parsed;
    PageBytes data(size);
    if (!readPackBytesAt(packFile, offset, data.data(), data.size())) return parsed;
    auto model = std::make_unique<Ms3dModel>();
    const char* failure = nullptr;
    if (!parseMs3dImage(*model, data.data(), data.size(), &failure, &parsed.charge)) return parsed;
    parsed.model = std::move(model);
    return parsed;
}

}  // namespace

void startModelPrefetch(std::vector<std::string> files, std::FILE* packFile, const PackEntry* directory,
                        uint32_t entryCount) {
    startSharingLists();
    models.start(
        std::move(files),
        [packFile, directory, entryCount](const std::string& file) {
            return parseAhead(file.c_str(), packFile, directory, entryCount);
        },
        [](const ParsedModel&) { return size_t{1}; }, modelPrefetchAhead);
}

Ms3dModel* takePrefetchedModel(const char* file) {
    ParsedModel parsed;
    if (!models.take(file, parsed)) return nullptr;
    // What the parse held piece by piece fits exactly when its sum does.
    if (!parsed.model || !takeAssetMemory(parsed.charge)) return nullptr;
    parsed.model->assetMemoryHeld = parsed.charge;
    parsed.model->buildDisplayLists();
    return parsed.model.release();
}

void stopModelPrefetch() {
    models.stop();
    stopSharingLists();
}
