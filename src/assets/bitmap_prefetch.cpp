#include "assets/bitmap_prefetch.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {
struct BitmapPrefetch {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> names;
    size_t nextToTake = 0;
    std::deque<PreparedBitmap> ready;
    size_t readyBytes = 0;
    bool stopping = false;
    bool running = false;
    std::thread worker;
};
BitmapPrefetch prefetch;

void prepareInOrder(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    for (size_t i = 0; i < prefetch.names.size(); ++i) {
        {
            std::unique_lock<std::mutex> lock(prefetch.mutex);
            prefetch.changed.wait(lock, [] {
                return prefetch.stopping || prefetch.ready.empty() || prefetch.readyBytes < bitmapPrefetchBytes;
            });
            if (prefetch.stopping) return;
        }
        PreparedBitmap bitmap;
        prepareBitmap(prefetch.names[i].c_str(), packFile, directory, entryCount, bitmap);
        std::lock_guard<std::mutex> lock(prefetch.mutex);
        prefetch.readyBytes += bitmap.bytes.size();
        prefetch.ready.push_back(std::move(bitmap));
        prefetch.changed.notify_all();
    }
}
}  // namespace

void startBitmapPrefetch(std::vector<std::string> names, std::FILE* packFile, const PackEntry* directory,
                         uint32_t entryCount) {
    stopBitmapPrefetch();
    prefetch.names = std::move(names);
    prefetch.nextToTake = 0;
    prefetch.stopping = false;
    prefetch.running = true;
    prefetch.worker = std::thread(prepareInOrder, packFile, directory, entryCount);
}

bool takePrefetchedBitmap(const char* name, PreparedBitmap& bitmap) {
    if (!prefetch.running) return false;
    if (!name || prefetch.nextToTake >= prefetch.names.size() ||
        std::strcmp(prefetch.names[prefetch.nextToTake].c_str(), name) != 0) {
        stopBitmapPrefetch();
        return false;
    }
    std::unique_lock<std::mutex> lock(prefetch.mutex);
    prefetch.changed.wait(lock, [] { return !prefetch.ready.empty(); });
    bitmap = std::move(prefetch.ready.front());
    prefetch.ready.pop_front();
    prefetch.readyBytes -= bitmap.bytes.size();
    ++prefetch.nextToTake;
    prefetch.changed.notify_all();
    return true;
}

void stopBitmapPrefetch() {
    if (!prefetch.running) return;
    {
        std::lock_guard<std::mutex> lock(prefetch.mutex);
        prefetch.stopping = true;
        prefetch.changed.notify_all();
    }
    if (prefetch.worker.joinable()) prefetch.worker.join();
    prefetch.ready.clear();
    prefetch.readyBytes = 0;
    prefetch.names.clear();
    prefetch.nextToTake = 0;
    prefetch.running = false;
}
