#pragma once
// Reads and decodes, on a worker thread and in the order given, the bitmaps that the main
// thread is about to load as textures, so that loading each costs the main thread only its
// upload. The worker writes nothing on stderr and charges nothing to the asset budget: the
// main thread does both when it takes a bitmap (uploadPreparedBitmap), in load order, so the
// textures, their names, the messages and the refusals are those of loading without it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/bmp_texture.h"
#include "assets/pack.h"

// Bitmaps prepared and not yet taken are held up to this many bytes (at least one of them).
constexpr size_t bitmapPrefetchBytes = size_t{8} << 20;

// Starts the worker on the names, in the order they will be asked for. A prefetch already
// running is stopped first.
void startBitmapPrefetch(std::vector<std::string> names, std::FILE* packFile, const PackEntry* directory,
                         uint32_t entryCount);
// The next prefetched bitmap when it is the one named, waiting for the worker if need be.
// False when no prefetch runs or another name was next; the prefetch then ends, and the caller
// loads the bitmap itself.
bool takePrefetchedBitmap(const char* name, PreparedBitmap& bitmap);
// Ends the prefetch: the worker stops and what it had not handed over is dropped.
void stopBitmapPrefetch();
