#include <cstdio>
#include <cstring>
#include <vector>

#include "models/model.h"
#include "platform/events.h"
#include "platform/message_box.h"

void (*modelFailureBox)(const char* text, const char* caption) = showErrorBox;
int modelFailuresReported = 0;

namespace {
void reportOversizedModel(const char* name) {
    std::fprintf(stderr, "MS3D file is larger than the limit of %u bytes.\n", maxModelFileBytes);
    reportModelLoadFailure(name);
}
}  // namespace

void reportModelLoadFailure(const char* name) {
    char text[200];
    std::snprintf(text, sizeof text, "Couldn't load the model %s", name ? name : "");
    // The first failure already ends the program; a damaged pack may fail every model after
    // it, and a box for each would keep the user clicking until the last one.
    if (modelFailuresReported++ == 0)
        modelFailureBox(text, "Error");
    else
        std::fprintf(stderr, "Error: %s\n", text);
    postQuitMessage();
}

bool Ms3dModel::parseModelData(const uint8_t* data, size_t size, const char* sourceName) {
    const char* failure = nullptr;
    if (!parseMs3dImage(*this, data, size, &failure)) {
        std::fprintf(stderr, "%s\n", failure);
        reportModelLoadFailure(sourceName);
        return false;
    }
    buildDisplayLists();
    return true;
}

// True whenever the entry exists, whatever the parse reported: a bad model has already
// been reported and ends the program.
bool Ms3dModel::loadFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    std::vector<uint8_t> data;
    PackRead read = readPackEntryUpTo(name, packFile, directory, entryCount, maxModelFileBytes, data);
    if (read == PackRead::missing || read == PackRead::unreadable) return false;
    if (read == PackRead::tooLarge) {
        reportOversizedModel(name);
        return true;
    }
    parseModelData(data.data(), data.size(), name);
    return true;
}

bool Ms3dModel::loadFromFile(const char* fileName) {
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) {
        std::fprintf(stderr, "Couldn't open the model file.\n");
        reportModelLoadFailure(fileName);
        return false;
    }
    // Read to the end rather than trusting a size from seeking: a directory or a pipe opens too.
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    size_t got = 0;
    while (data.size() <= maxModelFileBytes && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        data.insert(data.end(), chunk, chunk + got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok) return false;
    if (data.size() > maxModelFileBytes) {
        reportOversizedModel(fileName);
        return true;
    }
    parseModelData(data.data(), data.size(), fileName);
    return true;
}

namespace {

std::vector<EmbeddedResource>& resourceTable() {
    static std::vector<EmbeddedResource> table;
    return table;
}

}  // namespace

void registerEmbeddedResource(uint16_t id, const char* type, const uint8_t* bytes, size_t size) {
    resourceTable().push_back({id, type, bytes, size});
}

const EmbeddedResource* findEmbeddedResource(uint16_t id, const char* type) {
    for (const EmbeddedResource& r : resourceTable())
        if (r.id == id && type && r.type && std::strcmp(r.type, type) == 0) return &r;
    return nullptr;
}

bool Ms3dModel::loadFromResource(int32_t resourceId, const char* resourceType) {
    const EmbeddedResource* resource = findEmbeddedResource(static_cast<uint16_t>(resourceId & 0xFFFF), resourceType);
    if (!resource) return false;
    std::vector<uint8_t> data(resource->bytes, resource->bytes + resource->size);
    char name[32];
    std::snprintf(name, sizeof name, "RESOURCE NUMBER:%d", static_cast<int>(resourceId));
    parseModelData(data.data(), data.size(), name);
    return true;
}
