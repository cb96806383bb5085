#include "assets/bmp_texture.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/bitmap_prefetch.h"
#include "platform/ascii_case.h"
#include "platform/asset_budget.h"

namespace {
constexpr size_t fileHeaderSize = 14;
constexpr uint32_t minInfoHeaderSize = 40;  // the smallest header with 32-bit sizes and a compression field
constexpr uint32_t uncompressed = 0;

uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The fields of the file and info headers, with the checks that need nothing else.
struct BmpHeader {
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;  // negative: stored top-down
};

bool readBmpHeader(const uint8_t* bytes, size_t size, BmpHeader& header) {
    if (!bytes || size < fileHeaderSize + minInfoHeaderSize) return false;
    if (bytes[0] != 'B' || bytes[1] != 'M') return false;
    header.pixelOffset = read32(bytes + 10);
    header.infoSize = read32(bytes + 14);
    header.width = static_cast<int32_t>(read32(bytes + 18));
    header.height = static_cast<int32_t>(read32(bytes + 22));
    uint16_t bitsPerPixel = read16(bytes + 28);
    uint32_t compression = read32(bytes + 30);
    if (header.infoSize < minInfoHeaderSize || bitsPerPixel != 24 || compression != uncompressed) return false;
    return header.width > 0 && header.height > 0;
}

uint64_t textureMemoryBytes(int32_t width, int32_t height) {
    return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
}

// BMP rows hold blue, green, red; OpenGL is given red, green, blue.
void swapBlueAndRed(uint8_t* rows, const BmpLayout& layout) {
    for (int32_t y = 0; y < layout.height; ++y) {
        uint8_t* pixel = rows + static_cast<size_t>(y) * layout.stride;
        for (int32_t x = 0; x < layout.width; ++x, pixel += 3) std::swap(pixel[0], pixel[2]);
    }
}

void reportSideTooLarge(const char* what, int32_t width, int32_t height) {
    std::fprintf(stderr, "Bitmap %s: %d x %d pixels is over the limit of %d on a side.\n", what ? what : "", width,
                 height, maxBitmapSide);
}

void reportOverBudget(const char* what, int32_t width, int32_t height) {
    std::fprintf(stderr, "Bitmap %s: %d x %d pixels do not fit in the memory left for assets.\n", what ? what : "",
                 width, height);
}
}  // namespace

BmpCheck checkBmpLayout(const uint8_t* bytes, size_t size, BmpLayout& layout) {
    BmpHeader header;
    if (!readBmpHeader(bytes, size, header)) return BmpCheck::refused;
    if (header.width > maxBitmapSide || header.height > maxBitmapSide) {
        layout.width = header.width;
        layout.height = header.height;
        return BmpCheck::tooLarge;
    }
    if (header.pixelOffset < fileHeaderSize + header.infoSize || header.pixelOffset > size) return BmpCheck::refused;

    uint64_t stride = (static_cast<uint64_t>(header.width) * 3 + 3) / 4 * 4;
    uint64_t available = size - header.pixelOffset;
    if (stride > available / static_cast<uint64_t>(header.height)) return BmpCheck::refused;

    layout.width = header.width;
    layout.height = header.height;
    layout.pixelOffset = header.pixelOffset;
    layout.stride = static_cast<uint32_t>(stride);
    return BmpCheck::ok;
}

bool readBmpLayout(const uint8_t* bytes, size_t size, BmpLayout& layout) {
    BmpLayout checked;
    if (checkBmpLayout(bytes, size, checked) != BmpCheck::ok) return false;
    layout = checked;
    return true;
}

bool decodeBmpPixels(const uint8_t* bytes, size_t size, BmpLayout& layout, std::vector<uint8_t>& rgb) {
    rgb.clear();
    if (!readBmpLayout(bytes, size, layout)) return false;
    // A private copy: the caller's bytes are never changed.
    const uint8_t* rows = bytes + layout.pixelOffset;
    rgb.assign(rows, rows + static_cast<size_t>(layout.stride) * static_cast<size_t>(layout.height));
    swapBlueAndRed(rgb.data(), layout);
    return true;
}

bool decodeBmpPixelsReporting(const uint8_t* bytes, size_t size, const char* what, BmpLayout& layout,
                              std::vector<uint8_t>& rgb) {
    BmpLayout declared;
    if (checkBmpLayout(bytes, size, declared) == BmpCheck::tooLarge) {
        rgb.clear();
        reportSideTooLarge(what, declared.width, declared.height);
        return false;
    }
    return decodeBmpPixels(bytes, size, layout, rgb);
}

bool takeTextureMemory(const BmpLayout& layout, const char* what) {
    if (takeAssetMemory(textureMemoryBytes(layout.width, layout.height))) return true;
    reportOverBudget(what, layout.width, layout.height);
    return false;
}

namespace {
enum class BitmapEntry { missing, unreadable, tooLarge, headerOnly, overBudget, rows };

// The reading half of readBitmapEntry, without its messages: what the entry holds and, unless
// the decoder would refuse it on its headers or its texels do not fit in the budget, its rows.
// Reads through readPackBytesAt, so it may run on any thread.
template <class Bytes>
BitmapEntry readBitmapEntryQuietly(const char* name, std::FILE* packFile, const PackEntry* directory,
                                   uint32_t entryCount, Bytes& bytes, BmpHeader& declared) {
    bytes.clear();
    uint64_t entryStart = 0;
    const int32_t index = locatePackEntry(name, directory, entryCount, entryStart);
    if (index == packEntryNotFound || !packFile) return BitmapEntry::missing;
    const uint32_t size = packEntrySize(directory[index]);
    if (size > maxBitmapFileBytes) return BitmapEntry::tooLarge;
    uint8_t header[fileHeaderSize + minInfoHeaderSize];
    const size_t headerSize = std::min<size_t>(size, sizeof header);
    if (!readPackBytesAt(packFile, entryStart, header, headerSize)) return BitmapEntry::unreadable;
    bytes.assign(header, header + headerSize);

    // What the decoder would refuse needs no more than the headers to be refused the same way.
    if (!readBmpHeader(header, headerSize, declared) || declared.width > maxBitmapSide ||
        declared.height > maxBitmapSide || declared.pixelOffset < fileHeaderSize + declared.infoSize ||
        declared.pixelOffset > size)
        return BitmapEntry::headerOnly;
    const uint64_t stride = (static_cast<uint64_t>(declared.width) * 3 + 3) / 4 * 4;
    const uint64_t rowBytes = stride * static_cast<uint64_t>(declared.height);
    if (rowBytes > size - declared.pixelOffset) return BitmapEntry::headerOnly;

    // Once the asset budget is spent every further bitmap is refused here, before its rows
    // are read.
    if (!assetMemoryFits(textureMemoryBytes(declared.width, declared.height))) {
        bytes.clear();
        return BitmapEntry::overBudget;
    }
    // Only the headers and the rows are kept, the rows moved right behind a 40-byte info
    // header: a gap before the rows or bytes after them would otherwise be read for every
    // material that names the entry. The decoder sees the same pixels.
    const uint8_t compactOffset[4] = {fileHeaderSize + minInfoHeaderSize, 0, 0, 0};
    const uint8_t compactInfoSize[4] = {minInfoHeaderSize, 0, 0, 0};
    std::copy(compactOffset, compactOffset + 4, bytes.begin() + 10);
    std::copy(compactInfoSize, compactInfoSize + 4, bytes.begin() + 14);
    bytes.resize(headerSize + static_cast<size_t>(rowBytes));
    if (!readPackBytesAt(packFile, entryStart + declared.pixelOffset, bytes.data() + headerSize,
                         static_cast<size_t>(rowBytes))) {
        bytes.clear();
        return BitmapEntry::unreadable;
    }
    return BitmapEntry::rows;
}

void reportEntryTooLarge(const char* name) {
    std::fprintf(stderr, "Bitmap %s: the entry is larger than the limit of %u bytes.\n", name, maxBitmapFileBytes);
}
}  // namespace

bool readBitmapEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                     std::vector<uint8_t>& bytes) {
    BmpHeader declared;
    switch (readBitmapEntryQuietly(name, packFile, directory, entryCount, bytes, declared)) {
    case BitmapEntry::tooLarge:
        reportEntryTooLarge(name);
        return false;
    case BitmapEntry::overBudget:
        reportOverBudget(name, declared.width, declared.height);
        return false;
    case BitmapEntry::headerOnly:
    case BitmapEntry::rows:
        return true;
    case BitmapEntry::missing:
    case BitmapEntry::unreadable:
        break;
    }
    return false;
}

void prepareBitmap(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                   PreparedBitmap& bitmap) {
    bitmap.name = name ? name : "";
    bitmap.layout = BmpLayout{};
    BmpHeader declared;
    switch (readBitmapEntryQuietly(name, packFile, directory, entryCount, bitmap.bytes, declared)) {
    case BitmapEntry::missing:
    case BitmapEntry::unreadable:
        bitmap.state = PreparedBitmap::State::missing;
        return;
    case BitmapEntry::tooLarge:
        bitmap.state = PreparedBitmap::State::entryTooLarge;
        return;
    case BitmapEntry::overBudget:
        bitmap.state = PreparedBitmap::State::overBudget;
        bitmap.layout.width = declared.width;
        bitmap.layout.height = declared.height;
        return;
    case BitmapEntry::headerOnly:
    case BitmapEntry::rows:
        break;
    }
    const BmpCheck check = checkBmpLayout(bitmap.bytes.data(), bitmap.bytes.size(), bitmap.layout);
    if (check != BmpCheck::ok) {
        bitmap.state = check == BmpCheck::tooLarge ? PreparedBitmap::State::sideTooLarge
                                                   : PreparedBitmap::State::undecodable;
        bitmap.bytes.clear();
        return;
    }
    // The bytes are this bitmap's own: blue and red change places where they lie.
    swapBlueAndRed(bitmap.bytes.data() + bitmap.layout.pixelOffset, bitmap.layout);
    bitmap.state = PreparedBitmap::State::pixels;
}

bool loadBmpPixelsFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                           BmpLayout& layout, std::vector<uint8_t>& rgb) {
    rgb.clear();
    std::vector<uint8_t> bytes;
    if (!readBitmapEntry(name, packFile, directory, entryCount, bytes)) return false;
    return decodeBmpPixelsReporting(bytes.data(), bytes.size(), name, layout, rgb);
}

std::vector<uint8_t> greyChannel(const BmpLayout& layout, const uint8_t* rgb) {
    const size_t width = static_cast<size_t>(layout.width), height = static_cast<size_t>(layout.height);
    std::vector<uint8_t> grey(width * height);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = rgb + y * layout.stride;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t r = row[x * 3], g = row[x * 3 + 1], b = row[x * 3 + 2];
            if (r != g || g != b) return {};
            grey[y * width + x] = r;
        }
    }
    return grey;
}

namespace {
// The textures uploaded here whose every texel is black. Decided from the decoded rows, so the
// drawing never reads a texture back to know it.
std::unordered_set<uint32_t> blackTextures;

// A black picture is grey too, so its single channel tells: every byte of it zero.
void noteWhetherBlack(uint32_t name, const std::vector<uint8_t>& grey) {
    const bool black = !grey.empty() && std::all_of(grey.begin(), grey.end(), [](uint8_t v) { return v == 0; });
    if (black)
        blackTextures.insert(name);
    else
        blackTextures.erase(name);
}

uint32_t uploadTexture(const BmpLayout& layout, const uint8_t* rgb) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // The bottom row goes first, so t = 0 is the bottom edge of the picture.
    const std::vector<uint8_t> grey = greyChannel(layout, rgb);
    noteWhetherBlack(name, grey);
    if (!grey.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, layout.width, layout.height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                     grey.data());
    } else {
        // Rows are padded to 4 bytes; make sure of that alignment whatever another loader left set.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, layout.width, layout.height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}
}  // namespace

bool textureAllBlack(uint32_t texture) { return texture != 0 && blackTextures.count(texture) != 0; }

uint32_t decodeBmpTexture(const uint8_t* bytes, size_t size) {
    BmpLayout layout;
    std::vector<uint8_t> rgb;
    if (!decodeBmpPixelsReporting(bytes, size, "in memory", layout, rgb)) return 0;
    if (!takeTextureMemory(layout, "in memory")) return 0;
    return uploadTexture(layout, rgb.data());
}

uint32_t uploadPreparedBitmap(PreparedBitmap& bitmap, std::FILE* packFile, const PackEntry* directory,
                              uint32_t entryCount) {
    const char* name = bitmap.name.c_str();
    switch (bitmap.state) {
    case PreparedBitmap::State::missing:
    case PreparedBitmap::State::undecodable:
        return 0;
    case PreparedBitmap::State::entryTooLarge:
        reportEntryTooLarge(name);
        return 0;
    case PreparedBitmap::State::sideTooLarge:
        reportSideTooLarge(name, bitmap.layout.width, bitmap.layout.height);
        return 0;
    case PreparedBitmap::State::overBudget:
    case PreparedBitmap::State::pixels:
        break;
    }
    // The budget as it stands now, after every texture loaded before this one.
    if (!assetMemoryFits(textureMemoryBytes(bitmap.layout.width, bitmap.layout.height))) {
        reportOverBudget(name, bitmap.layout.width, bitmap.layout.height);
        return 0;
    }
    if (bitmap.state == PreparedBitmap::State::overBudget) {
        // Prepared while the budget looked spent, and it is not: read it now.
        const std::string again = bitmap.name;
        prepareBitmap(again.c_str(), packFile, directory, entryCount, bitmap);
        if (bitmap.state == PreparedBitmap::State::overBudget) return 0;
        return uploadPreparedBitmap(bitmap, packFile, directory, entryCount);
    }
    if (!takeTextureMemory(bitmap.layout, name)) return 0;
    return uploadTexture(bitmap.layout, bitmap.bytes.data() + bitmap.layout.pixelOffset);
}

namespace {
struct SharedTexture {
    uint32_t texture = 0;
    BmpLayout layout;
};
bool sharingTextures = false;
// Keyed by the name folded to one case: the pack's lookup ignores the case of A to Z, so both
// spellings name one entry.
std::unordered_map<std::string, SharedTexture> sharedTextures;

// A name loaded before while sharing: its texture again, its texels charged to the budget
// again with the same checks and words as a load of its own, so what is refused stays the same.
bool reuseSharedTexture(const char* name, uint32_t& texture) {
    const auto found = sharedTextures.find(foldedAsciiCase(name));
    if (found == sharedTextures.end()) return false;
    // The prefetch read this name again too: dropped, so the ones after it stay in order.
    PreparedBitmap again;
    takePrefetchedBitmap(name, again);
    const SharedTexture& shared = found->second;
    texture = takeTextureMemory(shared.layout, name) ? shared.texture : 0;
    if (texture != 0) glBindTexture(GL_TEXTURE_2D, texture);
    return true;
}
}  // namespace

void startSharingTextures() {
    sharedTextures.clear();
    sharingTextures = true;
}

void stopSharingTextures() {
    sharingTextures = false;
    sharedTextures.clear();
}

uint32_t loadTextureFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    uint32_t texture = 0;
    if (sharingTextures && name && reuseSharedTexture(name, texture)) return texture;
    PreparedBitmap bitmap;
    if (!takePrefetchedBitmap(name, bitmap)) prepareBitmap(name, packFile, directory, entryCount, bitmap);
    texture = uploadPreparedBitmap(bitmap, packFile, directory, entryCount);
    if (sharingTextures && name && texture != 0) sharedTextures[foldedAsciiCase(name)] = {texture, bitmap.layout};
    return texture;
}
