// The settings file decoder on arbitrary bytes: every mapped value comes from its table or
// stays at its default.
#include <cstdlib>

#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DisplaySettings settings;
    int fields = decodeDisplaySettings(data, static_cast<int>(size > 64 ? 64 : size), settings);
    DisplayValues values;
    mapDisplaySettings(settings, fields, values);
    bool knownResolution = values.screenWidth == 1024 && values.screenHeight == 768;
    for (const Resolution& r : resolutionTable)
        knownResolution |= values.screenWidth == r.width && values.screenHeight == r.height;
    if (!knownResolution || (values.colorBits != 16 && values.colorBits != 32)) std::abort();
    return 0;
}
