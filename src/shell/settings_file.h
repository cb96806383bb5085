#pragma once
#include <cstdint>

// "ZKT.cfg": 14 bytes, little-endian, no header. Written by the settings tool, read by the game.
constexpr const char* settingsFileName = "ZKT.cfg";
constexpr int settingsFileSize = 14;

struct DisplaySettings {
    uint8_t soundEnabled = 1;      // 1 = on, anything else off
    uint8_t fullScreen = 1;        // 1 = full screen, anything else windowed
    uint32_t resolutionIndex = 2;  // into resolutionTable
    uint32_t colorDepthIndex = 1;  // 0 = 16 bits, 1 = 32 bits
    uint32_t refreshIndex = 3;     // into refreshTable; 7 = let the driver choose
};

// The resolution index, as the settings tool writes it and the game reads it:
//   0 640x480   1 800x600   2 1024x768   3 1152x864   4 1280x1024   5 1600x1200
//   6 the desktop's own size (0 x 0 here: the game asks the display)
//   7 1280x720  8 1366x768  9 1600x900  10 1920x1080  11 2560x1440
// Indexes 0 to 5 mean what they always meant; 6 to 11 were unknown to earlier versions, which
// wrote only 0 to 5. Every other value gives 1024x768, as it always did. Full screen always
// covers the monitor at the desktop's mode; the size is the window's when windowed, and the
// display's mode only when a mode switch is asked for (ORVANE_MODE_SWITCH=1).
struct Resolution {
    int width;
    int height;
};
constexpr int resolutionCount = 12;
constexpr int desktopResolutionIndex = 6;
constexpr Resolution resolutionTable[resolutionCount] = {
    {640, 480},  {800, 600},  {1024, 768}, {1152, 864},  {1280, 1024}, {1600, 1200},
    {0, 0},      {1280, 720}, {1366, 768}, {1600, 900},  {1920, 1080}, {2560, 1440}};
constexpr int colorDepthCount = 2;
constexpr int colorDepthTable[colorDepthCount] = {16, 32};
constexpr int refreshCount = 8;
constexpr int refreshTable[refreshCount] = {60, 70, 72, 75, 85, 100, 120, 0};

// The values the game runs with, before and after a settings file is applied.
struct DisplayValues {
    int screenWidth = 1024;
    int screenHeight = 768;
    int colorBits = 32;
    int refreshRate = 75;
    bool soundEnabled = true;
    bool fullScreen = true;
};

// Number of fields present in the 14 bytes, in file order.
constexpr int settingsFieldCount = 5;

// Reads the fields in file order into settings. Fields that the file is too short to hold
// keep the values settings had. Returns how many fields were read (0 to 5), or -1 when the
// file cannot be opened or read or is not a regular file (a directory, a pipe): the same
// answer as a missing file. Neither function blocks on a pipe; both refuse anything but a
// regular file with a message on stderr.
int readDisplaySettings(const char* path, DisplaySettings& settings);
// Decodes the same fields from bytes already in memory.
int decodeDisplaySettings(const uint8_t* bytes, int length, DisplaySettings& settings);
// Writes the 14 bytes (created or truncated). False when the file cannot be written.
bool writeDisplaySettings(const char* path, const DisplaySettings& settings);
void encodeDisplaySettings(const DisplaySettings& settings, uint8_t bytes[settingsFileSize]);

// Applies the first fieldsRead fields of settings to values: the two flags are overwritten,
// an index outside its table leaves that value as it was.
void mapDisplaySettings(const DisplaySettings& settings, int fieldsRead, DisplayValues& values);
