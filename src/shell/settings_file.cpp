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

namespace {
// Opens the settings file without blocking (a named pipe with nobody at the other end would
// otherwise hold the program for ever) and keeps it only when it is a regular file; anything
// else (a directory, a pipe, a device) is refused with a message. -1 when refused or not opened.
int openRegularSettingsFile(const char* path, int flags) {
    int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A pipe that nobody reads cannot be opened for writing at all.
        if (errno == ENXIO || errno == EISDIR)
            std::fprintf(stderr, "\"%s\" is not a regular file; the display settings are not written.\n", path);
        return -1;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fprintf(stderr, "\"%s\" is not a regular file; the display settings are not %s.\n", path,
                     (flags & O_ACCMODE) == O_RDONLY ? "read" : "written");
        close(fd);
        return -1;
    }
    // Reads and writes then wait for the disk as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
}  // namespace

int readDisplaySettings(const char* path, DisplaySettings& settings) {
    // Anything but a regular file counts as no file at all.
    int fd = openRegularSettingsFile(path, O_RDONLY);
    if (fd < 0) return -1;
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
    // Created or truncated, but truncated only once it is known to be a regular file.
    int fd = openRegularSettingsFile(path, O_WRONLY | O_CREAT);
    if (fd < 0) return false;
    bool written = ftruncate(fd, 0) == 0;
    size_t done = 0;
    while (written && done < sizeof bytes) {
        ssize_t put = write(fd, bytes + done, sizeof bytes - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) written = false;
        else done += static_cast<size_t>(put);
    }
    return close(fd) == 0 && written;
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
