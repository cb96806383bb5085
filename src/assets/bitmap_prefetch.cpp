#include "assets/bitmap_prefetch.h"

#include "platform/read_ahead.h"

namespace {
// Never destroyed, for the same reason as the models' read-ahead: no exit may join a worker.
ReadAhead<PreparedBitmap>& bitmaps = *new ReadAhead<PreparedBitmap>();
}  // namespace

void startBitmapPrefetch(std::vector<std::string> names, std::FILE* packFile, const PackEntry* directory,
                         uint32_t entryCount) {
    bitmaps.start(
        std::move(names),
        [packFile, directory, entryCount](const std::string& name) {
            PreparedBitmap bitmap;
            prepareBitmap(name.c_str(), packFile, directory, entryCount, bitmap);
            return bitmap;
        },
        [](const PreparedBitmap& bitmap) { return bitmap.bytes.size(); }, bitmapPrefetchBytes);
}

bool takePrefetchedBitmap(const char* name, PreparedBitmap& bitmap) { return bitmaps.take(name, bitmap); }

void stopBitmapPrefetch() { bitmaps.stop(); }
