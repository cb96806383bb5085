// The game's reading of "ZKT.cfg" from a file: whatever the file holds, the fields read are
// those the bytes in memory give, and every mapped value comes from its table or stays at
// its default.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/input_file.h"
#include "shell/settings_file.h"

namespace {
std::string path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    path = fuzzInputPath("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!writeFuzzInput(path, data, size)) return 0;

    DisplaySettings fromFile, fromBytes;
    const int fields = readDisplaySettings(path.c_str(), fromFile);
    const int expected = decodeDisplaySettings(data, static_cast<int>(size > 14 ? 14 : size), fromBytes);
    if (fields != expected || fromFile.soundEnabled != fromBytes.soundEnabled ||
        fromFile.fullScreen != fromBytes.fullScreen || fromFile.resolutionIndex != fromBytes.resolutionIndex ||
        fromFile.colorDepthIndex != fromBytes.colorDepthIndex || fromFile.refreshIndex != fromBytes.refreshIndex)
        std::abort();

    DisplayValues values;
    mapDisplaySettings(fromFile, fields, values);
    bool knownResolution = values.screenWidth == 1024 && values.screenHeight == 768;
    for (const Resolution& r : resolutionTable)
        knownResolution |= values.screenWidth == r.width && values.screenHeight == r.height;
    bool knownRefresh = values.refreshRate == 75;
    for (int hz : refreshTable) knownRefresh |= values.refreshRate == hz;
    if (!knownResolution || !knownRefresh || (values.colorBits != 16 && values.colorBits != 32)) std::abort();
    return 0;
}
