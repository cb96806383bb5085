#pragma once
// Reads and parses, on a worker thread and in the order given, the model files the main thread
// is about to load, so that loading each costs the main thread only its display lists. The
// worker shows nothing and charges nothing to the asset budget; a model whose parse was not
// clean is left to the main thread's own load, which then reports exactly what it always has.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "models/model.h"

// Parsed models not yet taken are held up to this many (at least one).
constexpr size_t modelPrefetchAhead = 8;

// Starts the worker on the model files, in the order they will be asked for. A prefetch already
// running is stopped first. Until the prefetch ends, models compiled on this thread share the
// display lists of equal geometry (startSharingLists): the files are loaded as one batch.
void startModelPrefetch(std::vector<std::string> files, std::FILE* packFile, const PackEntry* directory,
                        uint32_t entryCount);
// The next model when it is the one named, was parsed whole and its memory fits in the asset
// budget now (it is then charged and its display lists compiled): what loadFromPack on a new
// model would have made. Null otherwise, and the caller loads the file itself; a name out of
// the announced order ends the prefetch.
Ms3dModel* takePrefetchedModel(const char* file);
// Ends the prefetch: the worker stops and the models it had not handed over are deleted; lists
// are no longer shared.
void stopModelPrefetch();
