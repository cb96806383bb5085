#include "assets/bmp_texture.h"

#include <GL/gl.h>

namespace {
constexpr size_t fileHeaderSize = 14;
constexpr uint32_t minInfoHeaderSize = 40;  // the smallest header with 32-bit sizes and a compression field
constexpr uint32_t uncompressed = 0;

uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
}  // namespace

bool readBmpLayout(const uint8_t* bytes, size_t size, BmpLayout& layout) {
    if (!bytes || size < fileHeaderSize + minInfoHeaderSize) return false;
    if (bytes[0] != 'B' || bytes[1] != 'M') return false;
    uint32_t pixelOffset = read32(bytes + 10);
    uint32_t infoSize = read32(bytes + 14);
    int32_t width = static_cast<int32_t>(read32(bytes + 18));
    int32_t height = static_cast<int32_t>(read32(bytes + 22));  // negative: stored top-down
    uint16_t bitsPerPixel = read16(bytes + 28);
    uint32_t compression = read32(bytes + 30);
    if (infoSize < minInfoHeaderSize || bitsPerPixel != 24 || compression != uncompressed) return false;
    if (width <= 0 || height <= 0) return false;
    if (pixelOffset < fileHeaderSize + infoSize || pixelOffset > size) return false;

    uint64_t stride = (static_cast<uint64_t>(width) * 3 + 3) / 4 * 4;
    uint64_t available = size - pixelOffset;
    if (stride > available / static_cast<uint64_t>(height)) return false;

    layout.width = width;
    layout.height = height;
    layout.pixelOffset = pixelOffset;
    layout.stride = static_cast<uint32_t>(stride);
    return true;
}

bool decodeBmpPixels(const uint8_t* bytes, size_t size, BmpLayout& layout, std::vector<uint8_t>& rgb) {
    rgb.clear();
    if (!readBmpLayout(bytes, size, layout)) return false;
    // A private copy: the caller's bytes are never changed.
    const uint8_t* rows = bytes + layout.pixelOffset;
    rgb.assign(rows, rows + static_cast<size_t>(layout.stride) * static_cast<size_t>(layout.height));
    for (int32_t y = 0; y < layout.height; ++y) {
        uint8_t* row = rgb.data() + static_cast<size_t>(y) * layout.stride;
        for (int32_t x = 0; x < layout.width; ++x) {
            uint8_t* pixel = row + static_cast<size_t>(x) * 3;
            uint8_t blue = pixel[0];
            pixel[0] = pixel[2];
            pixel[2] = blue;
        }
    }
    return true;
}

uint32_t decodeBmpTexture(const uint8_t* bytes, size_t size) {
    BmpLayout layout;
    std::vector<uint8_t> rgb;
    if (!decodeBmpPixels(bytes, size, layout, rgb)) return 0;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are padded to 4 bytes; make sure of that alignment whatever another loader left set.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The bottom row goes first, so t = 0 is the bottom edge of the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, layout.width, layout.height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

uint32_t loadTextureFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    std::vector<uint8_t> data;
    if (!readPackEntry(name, packFile, directory, entryCount, data)) return 0;
    return decodeBmpTexture(data.data(), data.size());
}
