/*
 * Turns a desktop mode, a preset or the stored settings file into the five values the dialog
 * edits, and writes them back. The usual path is detection first, then the stored file laid over
 * it, so whatever a missing or short file lacks keeps its detected value. All functions work on
 * values their caller owns and keep no state between calls.
 */
#include "config/config_logic.h"

#include "shell/settings_file.h"

void detectDesktopMode(const DesktopMode& desktop, ConfigValues& values) {
    values.soundEnabled = 1;
    values.fullScreen = 1;
    // A desktop of one of the first six sizes keeps the index it always had; any other known
    // size is the desktop entry, which sizes the window like the monitor.
    values.resolutionIndex = desktop.width > 0 && desktop.height > 0 ? desktopResolutionIndex : 2;
    // The loop stops short of the desktop entry itself, so only the fixed sizes are compared. A
    // 1600x1200 desktop gets the index of that size, while 1920x1080 keeps desktopResolutionIndex
    // although a later button bears the same size.
    for (int i = 0; i < desktopResolutionIndex; ++i) {
        if (resolutionTable[i].width == desktop.width && resolutionTable[i].height == desktop.height)
            values.resolutionIndex = i;
    }
    values.colorDepthIndex = desktop.bitsPerPixel == 16 ? 0 : 1;
    // The last entry of the refresh table is 0, "Default", and is also the answer for any
    // rate the table lacks.
    values.refreshIndex = refreshCount - 1;
    for (int i = 0; i < refreshCount - 1; ++i) {
        if (refreshTable[i] == desktop.refreshHz) values.refreshIndex = i;
    }
}

int refreshHzFromMillihertz(int millihertz) {
    if (millihertz <= 0) return 0;
    // Adding 500 before the division rounds to the nearest hertz: 59940 gives 60440 / 1000 = 60,
    // where plain division would give 59.
    return (millihertz + 500) / 1000;
}

void applyPreset(Preset preset, const DesktopMode& desktop, ConfigValues& values) {
    // Each preset replaces all five values; only Desktop looks at the display mode.
    switch (preset) {
    case Preset::Compatibility:
        values = {.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 0, .refreshIndex = 7, .resolutionIndex = 0};
        break;
    case Preset::Desktop:
        detectDesktopMode(desktop, values);
        break;
    case Preset::Preferred:
        values = {.soundEnabled = 1, .fullScreen = 1, .colorDepthIndex = 1, .refreshIndex = 5, .resolutionIndex = 2};
        break;
    }
}

int readStoredValues(const char* path, ConfigValues& values) {
    DisplaySettings stored;
    int fields = readDisplaySettings(path, stored);
    // The field count is cumulative in file order: 3 means sound, full screen and resolution were
    // read. A result of -1 fails every test and changes nothing.
    if (fields >= 1) values.soundEnabled = stored.soundEnabled;
    if (fields >= 2) values.fullScreen = stored.fullScreen;
    if (fields >= 3) values.resolutionIndex = static_cast<int32_t>(stored.resolutionIndex);
    if (fields >= 4) values.colorDepthIndex = static_cast<int32_t>(stored.colorDepthIndex);
    if (fields >= 5) values.refreshIndex = static_cast<int32_t>(stored.refreshIndex);
    return fields;
}

bool writeStoredValues(const char* path, const ConfigValues& values) {
    DisplaySettings stored;
    stored.soundEnabled = static_cast<uint8_t>(values.soundEnabled);
    stored.fullScreen = static_cast<uint8_t>(values.fullScreen);
    // An index of -1 is stored as 4294967295 and the cast in readStoredValues turns it back into
    // -1, so "nothing chosen" survives the round trip.
    stored.resolutionIndex = static_cast<uint32_t>(values.resolutionIndex);
    stored.colorDepthIndex = static_cast<uint32_t>(values.colorDepthIndex);
    stored.refreshIndex = static_cast<uint32_t>(values.refreshIndex);
    return writeDisplaySettings(path, stored);
}

std::string desktopEntryLabel(const DesktopMode& desktop) {
    if (desktop.width <= 0 || desktop.height <= 0) return "Desktop";
    return "Desktop (" + std::to_string(desktop.width) + "x" + std::to_string(desktop.height) + ")";
}
