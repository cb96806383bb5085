#pragma once
#include <cstdint>
#include <string>

// The values the settings dialog edits, as its controls hold them. The three indices use the
// tables of the settings file; -1 means that no button of the group is chosen.
struct ConfigValues {
    int32_t soundEnabled = 0;
    int32_t fullScreen = 1;
    int32_t colorDepthIndex = -1;
    int32_t refreshIndex = -1;
    int32_t resolutionIndex = -1;
};

// The desktop's current display mode, as the windowing system reports it.
struct DesktopMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshHz = 0;  // 0 when the system does not know
};

// Fills all five values from the desktop mode: sound and full screen on; the desktop's size
// among the first six of the table by its index, any other size as the desktop entry, an
// unknown size as 1024 x 768; 16 bits only for an exact 16-bit desktop, else 32; a refresh of
// the table or else "Default".
void detectDesktopMode(const DesktopMode& desktop, ConfigValues& values);

// Whole-hertz rate from the millihertz GDK reports (0 stays 0).
int refreshHzFromMillihertz(int millihertz);

enum class Preset { Compatibility, Desktop, Preferred };
void applyPreset(Preset preset, const DesktopMode& desktop, ConfigValues& values);

// Reads "ZKT.cfg" at path over values: each field the file holds replaces the detected one,
// fields beyond a short file's end keep theirs. Returns the number of fields read, or -1 when
// the file cannot be opened (values untouched).
int readStoredValues(const char* path, ConfigValues& values);

// Writes the 14-byte file: the low byte of each flag, then resolution, colour depth and refresh.
// False when the file cannot be written.
bool writeStoredValues(const char* path, const ConfigValues& values);

// The desktop entry's label, "Desktop (1920x1080)", or "Desktop" when the size is unknown.
std::string desktopEntryLabel(const DesktopMode& desktop);
