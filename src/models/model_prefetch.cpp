#include "models/model_prefetch.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "assets/page_buffer.h"
#include "platform/asset_budget.h"

namespace {
struct ParsedModel {
    std::unique_ptr<Ms3dModel> model;  // null: missing, too large, unreadable or refused
    uint64_t charge = 0;
};

struct ModelPrefetch {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> files;
    size_t nextToTake = 0;
    std::deque<ParsedModel> ready;
    bool stopping = false;
    bool running = false;
    std::thread worker;
};
ModelPrefetch prefetch;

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

void parseInOrder(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    for (size_t i = 0; i < prefetch.files.size(); ++i) {
        {
            std::unique_lock<std::mutex> lock(prefetch.mutex);
            prefetch.changed.wait(lock,
                                  [] { return prefetch.stopping || prefetch.ready.size() < modelPrefetchAhead; });
            if (prefetch.stopping) return;
        }
        ParsedModel parsed = parseAhead(prefetch.files[i].c_str(), packFile, directory, entryCount);
        std::lock_guard<std::mutex> lock(prefetch.mutex);
        prefetch.ready.push_back(std::move(parsed));
        prefetch.changed.notify_all();
    }
}
}  // namespace

void startModelPrefetch(std::vector<std::string> files, std::FILE* packFile, const PackEntry* directory,
                        uint32_t entryCount) {
    stopModelPrefetch();
    prefetch.files = std::move(files);
    prefetch.nextToTake = 0;
    prefetch.stopping = false;
    prefetch.running = true;
    prefetch.worker = std::thread(parseInOrder, packFile, directory, entryCount);
}

Ms3dModel* takePrefetchedModel(const char* file) {
    if (!prefetch.running) return nullptr;
    if (!file || prefetch.nextToTake >= prefetch.files.size() ||
        std::strcmp(prefetch.files[prefetch.nextToTake].c_str(), file) != 0) {
        stopModelPrefetch();
        return nullptr;
    }
    ParsedModel parsed;
    {
        std::unique_lock<std::mutex> lock(prefetch.mutex);
        prefetch.changed.wait(lock, [] { return !prefetch.ready.empty(); });
        parsed = std::move(prefetch.ready.front());
        prefetch.ready.pop_front();
        ++prefetch.nextToTake;
        prefetch.changed.notify_all();
    }
    // What the parse held piece by piece fits exactly when its sum does.
    if (!parsed.model || !takeAssetMemory(parsed.charge)) return nullptr;
    parsed.model->assetMemoryHeld = parsed.charge;
    parsed.model->buildDisplayLists();
    return parsed.model.release();
}

void stopModelPrefetch() {
    if (!prefetch.running) return;
    {
        std::lock_guard<std::mutex> lock(prefetch.mutex);
        prefetch.stopping = true;
        prefetch.changed.notify_all();
    }
    if (prefetch.worker.joinable()) prefetch.worker.join();
    prefetch.ready.clear();
    prefetch.files.clear();
    prefetch.nextToTake = 0;
    prefetch.running = false;
}
