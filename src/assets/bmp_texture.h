#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/page_buffer.h"
#include "assets/pack.h"

// Limits on what a bitmap may cost, far above any texture or font sheet of the game (the
// largest are 1024 pixels on a side). A bitmap wider or higher than maxBitmapSide, or a
// pack entry larger than maxBitmapFileBytes (the largest bitmap with room for its headers),
// is refused like damaged data, with the reason on stderr, before its pixels are copied.
constexpr int32_t maxBitmapSide = 4096;
constexpr uint32_t maxBitmapFileBytes = 64u << 20;

// Where the pixels of an uncompressed 24-bit bottom-up BMP lie in its file image.
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t pixelOffset = 0;  // first byte of the bottom row
    uint32_t stride = 0;       // bytes per row: width * 3 rounded up to a multiple of 4
};

enum class BmpCheck { ok, refused, tooLarge };

// Checks a BMP file image without touching OpenGL: the "BM" signature, a 40-byte or larger
// info header, 24 bits per pixel, no compression, positive width and height of at most
// maxBitmapSide, and every row inside the size bytes. tooLarge when a header that is
// otherwise read declares a side over the limit, refused for anything else.
BmpCheck checkBmpLayout(const uint8_t* bytes, size_t size, BmpLayout& layout);
bool readBmpLayout(const uint8_t* bytes, size_t size, BmpLayout& layout);

// The rows of a valid image as red, green, blue, bottom row first, each row padded to the
// BMP stride (what OpenGL reads with its default unpack alignment of 4). False, with rgb
// left empty, when readBmpLayout refuses the image.
bool decodeBmpPixels(const uint8_t* bytes, size_t size, BmpLayout& layout, std::vector<uint8_t>& rgb);
// The same, writing on stderr why an image over the side limit is refused; what names the
// image in that line.
bool decodeBmpPixelsReporting(const uint8_t* bytes, size_t size, const char* what, BmpLayout& layout,
                              std::vector<uint8_t>& rgb);

// What the decoder needs of the named bitmap entry: its headers and, for an image the decoder
// takes, its rows moved right behind a 40-byte info header (so a gap before the rows or
// bytes after them are never read; the decoded pixels are the same). False when the entry is
// missing, unreadable, larger than maxBitmapFileBytes, or a valid image whose texels no
// longer fit in the asset budget (platform/asset_budget.h); those two are reported on stderr.
bool readBitmapEntry(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                     std::vector<uint8_t>& bytes);
// Everything loadTextureFromPack does before the upload: the named entry decoded to rows.
bool loadBmpPixelsFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                           BmpLayout& layout, std::vector<uint8_t>& rgb);

// A bitmap entry taken as far as it can be without OpenGL and without charging the asset
// budget: what loadTextureFromPack does before the upload, which may therefore run ahead of
// it on another thread. Nothing is written on stderr here; uploadPreparedBitmap reports what
// readBitmapEntry and the decoder would have reported, in the same words.
struct PreparedBitmap {
    enum class State {
        missing,        // not in the pack, or unreadable
        entryTooLarge,  // larger than maxBitmapFileBytes
        undecodable,    // refused on its headers or its size, silently
        sideTooLarge,   // layout.width and height are the declared sides
        overBudget,     // its texels did not fit in the asset budget when it was prepared; rows not read
        pixels,         // bytes hold the headers, then the rows as red, green, blue at layout
    };
    std::string name;
    State state = State::missing;
    BmpLayout layout;
    PageBytes bytes;  // freed on the main thread, often filled on a worker
};
void prepareBitmap(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount,
                   PreparedBitmap& bitmap);
// On the main thread, in load order: reports what the preparation found, checks and charges
// the budget as it stands now, and uploads. A bitmap prepared as over the budget that now fits
// is read again here. The texture, or 0.
uint32_t uploadPreparedBitmap(PreparedBitmap& bitmap, std::FILE* packFile, const PackEntry* directory,
                              uint32_t entryCount);

// Charges the texels of a decoded image to the asset budget before its upload; false, with
// the reason on stderr, when they do not fit.
bool takeTextureMemory(const BmpLayout& layout, const char* what);

// A texture from a complete 24-bit BMP image in memory; 0 (and no texture created) for
// anything else, including an image over the bitmap limits or the asset budget. Needs the
// current OpenGL context; the texture is left bound.
uint32_t decodeBmpTexture(const uint8_t* bytes, size_t size);
// Whether the last texture this loader uploaded under that name had only black texels (false
// for 0 and for names it never uploaded). The game deletes none of the loader's textures.
bool textureAllBlack(uint32_t texture);
// The picture's single channel when every texel is grey (red, green and blue equal), rows
// packed without padding; empty otherwise. rgb holds the rows as decoded, layout.stride apart.
// A luminance texture samples as (L, L, L, 1), just as an RGB texture of that grey does, in a
// quarter of the memory the driver gives an RGB one; the loaders keep grey pictures so.
std::vector<uint8_t> greyChannel(const BmpLayout& layout, const uint8_t* rgb);
// The named BMP from the pack as a texture; 0 when the name is missing or not decodable. Takes
// the bitmap from a running prefetch (assets/bitmap_prefetch.h) when it is the next one there.
uint32_t loadTextureFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);
// Between these two, loadTextureFromPack gives a name asked for again (A to Z in any case) the
// texture it made for it before instead of a copy: one entry decodes to the same texels every
// time. Each load is still charged to the asset budget and refused as a load of its own would
// be. Stopping forgets the textures (they stay), so a later load makes its own.
void startSharingTextures();
void stopSharingTextures();
