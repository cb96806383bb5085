#include "shell/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
uint32_t readLittleEndian32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void writeLittleEndian32(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
}  // namespace

int decodeDisplaySettings(const uint8_t* bytes, int length, DisplaySettings& settings) {
    int fields = 0;
    if (length >= 1) { settings.soundEnabled = bytes[0]; ++fields; }
    if (length >= 2) { settings.fullScreen = bytes[1]; ++fields; }
    if (length >= 6) { settings.resolutionIndex = readLittleEndian32(bytes + 2); ++fields; }
    if (length >= 10) { settings.colorDepthIndex = readLittleEndian32(bytes + 6); ++fields; }
    if (length >= 14) { settings.refreshIndex = readLittleEndian32(bytes + 10); ++fields; }
    return fields;
}

int readDisplaySettings(const char* path, DisplaySettings& settings) {
    // Non-blocking, so that a named pipe cannot hold the program at start-up; anything but a
    // regular file (a directory, a pipe, a device) counts as no file at all.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    uint8_t bytes[settingsFileSize];
    size_t length = 0;
    while (length < sizeof bytes) {
        ssize_t got = read(fd, bytes + length, sizeof bytes - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return -1;
        }
        if (got == 0) break;
        length += static_cast<size_t>(got);
    }
    close(fd);
    return decodeDisplaySettings(bytes, static_cast<int>(length), settings);
}

void encodeDisplaySettings(const DisplaySettings& settings, uint8_t bytes[settingsFileSize]) {
    bytes[0] = settings.soundEnabled;
    bytes[1] = settings.fullScreen;
    writeLittleEndian32(bytes + 2, settings.resolutionIndex);
    writeLittleEndian32(bytes + 6, settings.colorDepthIndex);
    writeLittleEndian32(bytes + 10, settings.refreshIndex);
}

bool writeDisplaySettings(const char* path, const DisplaySettings& settings) {
    uint8_t bytes[settingsFileSize];
    encodeDisplaySettings(settings, bytes);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    return std::fclose(file) == 0 && written;
}

void mapDisplaySettings(const DisplaySettings& settings, int fieldsRead, DisplayValues& values) {
    if (fieldsRead >= 1) values.soundEnabled = settings.soundEnabled == 1;
    if (fieldsRead >= 2) values.fullScreen = settings.fullScreen == 1;
    if (fieldsRead >= 3 && settings.resolutionIndex < resolutionCount) {
        values.screenWidth = resolutionTable[settings.resolutionIndex].width;
        values.screenHeight = resolutionTable[settings.resolutionIndex].height;
    }
    if (fieldsRead >= 4 && settings.colorDepthIndex < colorDepthCount)
        values.colorBits = colorDepthTable[settings.colorDepthIndex];
    if (fieldsRead >= 5 && settings.refreshIndex < refreshCount)
        values.refreshRate = refreshTable[settings.refreshIndex];
}
