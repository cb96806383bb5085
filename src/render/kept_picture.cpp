/*
 * Copies rectangles of the drawn frame into textures, draws them back later, and finds which parts
 * of the frame changed. Keeping goes through prepareTexture, which reuses a texture that is large
 * enough; putting back refuses a picture that is not valid, so the caller must then draw that part
 * afresh. On the other side, tileSums gives one hash per tile, the caller compares sums and flags
 * tiles, and tileRectangles and boundingBox turn the flags into areas. All but the last two need
 * the OpenGL context current.
 */
#include "render/kept_picture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

#include "render/texture_quad.h"

namespace {
int32_t textureSideFor(int32_t pixels, bool anySize) {
    if (anySize) return pixels;
    // Rounds up to a power of two: 800 gives 1024, and 1024 stays 1024.
    int32_t side = 1;
    while (side < pixels) side *= 2;
    return side;
}

bool nonPowerOfTwoTextures() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString gives null when it fails; that counts as no support, and power-of-two sides work
    // either way.
    return extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr;
}

// A texture of at least the viewport's size, made again when the viewport outgrows it or the
// context that made it has gone. Leaves it bound.
bool prepareTexture(KeptPicture& picture, int32_t width, int32_t height) {
    // A larger texture is kept when the viewport shrinks, so the picture may fill only its lower
    // left part; putBackAt allows for that.
    if (picture.texture != 0 && glIsTexture(picture.texture) && width <= picture.textureWidth &&
        height <= picture.textureHeight) {
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        return true;
    }
    // Dropping first resets the record, so if no new texture can be made the picture is left empty
    // rather than naming a deleted one.
    dropPicture(picture);
    const bool anySize = nonPowerOfTwoTextures();
    const int32_t textureWidth = textureSideFor(width, anySize), textureHeight = textureSideFor(height, anySize);
    const uint32_t name = makeFrameTexture(textureWidth, textureHeight, GL_NEAREST);
    if (name == 0) return false;
    picture.texture = name;
    picture.textureWidth = textureWidth;
    picture.textureHeight = textureHeight;
    return true;
}
}  // namespace

void dropPicture(KeptPicture& picture) {
    if (picture.texture != 0 && glIsTexture(picture.texture)) {
        const GLuint name = picture.texture;
        glDeleteTextures(1, &name);
    }
    // The record is cleared even when the texture is already gone, so its old name is not used
    // again.
    picture = KeptPicture{};
}

void keepRectangle(KeptPicture& picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    // Set true again only after a copy without error, so a failure cannot leave an older picture
    // passing as the new one.
    picture.valid = false;
    // Saves the caller's texture binding, which prepareTexture changes.
    glPushAttrib(GL_TEXTURE_BIT);
    if (prepareTexture(picture, width, height)) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
        picture.valid = glGetError() == GL_NO_ERROR;
    }
    glPopAttrib();
}

void keepPicture(KeptPicture& picture, const int32_t (&viewport)[4]) {
    keepRectangle(picture, viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool putBackAt(const KeptPicture& picture, const int32_t (&viewport)[4], int32_t left, int32_t bottom,
               int32_t pictureWidth, int32_t pictureHeight) {
    if (!picture.valid || picture.texture == 0 || !glIsTexture(picture.texture)) return false;
    // The share of the texture that the picture fills: 800 pixels in a 1024 texture give 0.78125.
    // The size passed must be the size kept, or texels no longer fall one to a pixel.
    const float s = static_cast<float>(pictureWidth) / static_cast<float>(picture.textureWidth);
    const float t = static_cast<float>(pictureHeight) / static_cast<float>(picture.textureHeight);
    drawTextureAt(picture.texture, s, t, viewport, left, bottom, pictureWidth, pictureHeight);
    return true;
}

bool putBack(const KeptPicture& picture, const int32_t (&viewport)[4]) {
    return putBackAt(picture, viewport, 0, 0, viewport[2], viewport[3]);
}


std::vector<uint64_t> tileSums(const int32_t (&viewport)[4]) {
    const int32_t width = viewport[2], height = viewport[3];
    // Rounds up so that a partial tile at the right or top edge gets a sum too: 800 x 600 makes 25
    // x 19 tiles, the top band 24 rows high.
    const size_t across = static_cast<size_t>((width + patchTile - 1) / patchTile);
    std::vector<uint64_t> sums(across * static_cast<size_t>((height + patchTile - 1) / patchTile));
    std::vector<uint32_t> band(static_cast<size_t>(width) * patchTile);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows must lie in band without padding, since line is found by multiplying by width. The push
    // and pop give other code its own settings back.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    for (int32_t y = 0, bandIndex = 0; y < height; y += patchTile, ++bandIndex) {
        const int32_t rows = std::min(patchTile, height - y);
        glReadPixels(viewport[0], viewport[1] + y, width, rows, GL_BGRA, GL_UNSIGNED_BYTE, band.data());
        uint64_t* bandSums = sums.data() + static_cast<size_t>(bandIndex) * across;
        for (int32_t row = 0; row < rows; ++row) {
            const uint32_t* line = band.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
            for (size_t tile = 0; tile < across; ++tile) {
                const size_t from = tile * patchTile, to = std::min(from + patchTile, static_cast<size_t>(width));
                uint64_t sum = bandSums[tile];
                // Each step depends on the sum before it, so the order of pixels counts as well as
                // their values. The multiplier is odd, so no step loses information: tiles that
                // differ in a single pixel have different sums.
                for (size_t x = from; x < to; ++x) sum = (sum ^ line[x]) * 0x9E3779B97F4A7C15ull;
                // Multiplying carries changes only towards the high bits; the shift brings them
                // back down before the next row.
                bandSums[tile] = sum ^ (sum >> 29);
            }
        }
    }
    glPopClientAttrib();
    return sums;
}


std::vector<TileRectangle> tileRectangles(const int32_t (&viewport)[4], const std::vector<uint8_t>& chosen) {
    const int32_t width = viewport[2], height = viewport[3];
    const size_t across = static_cast<size_t>((width + patchTile - 1) / patchTile);
    std::vector<TileRectangle> found;
    std::vector<size_t> reachedBand, reachingBand;  // rectangles whose top is the band's bottom
    for (int32_t y = 0, bandIndex = 0; y < height; y += patchTile, ++bandIndex) {
        const int32_t rows = std::min(patchTile, height - y);
        const size_t first = static_cast<size_t>(bandIndex) * across;
        // Tiles beyond the end of chosen count as not chosen.
        const auto isChosen = [&](size_t tile) { return first + tile < chosen.size() && chosen[first + tile] != 0; };
        reachingBand.clear();
        for (size_t tile = 0; tile < across;) {
            if (!isChosen(tile)) {
                ++tile;
                continue;
            }
            size_t end = tile;
            while (end < across && isChosen(end)) ++end;
            const int32_t x = static_cast<int32_t>(tile) * patchTile;
            // The run is cut at the viewport's edge: at width 790, tile 24 starts at 768 and is 22
            // wide, not 32.
            const int32_t runWidth = std::min(static_cast<int32_t>(end) * patchTile, width) - x;
            // Only an exact match of left edge and width grows a rectangle. Tiles 2 to 4 in bands
            // 0 and 1 give one {64, 0, 96, 64}; if band 1 has only tiles 2 and 3, they start their
            // own {64, 32, 64, 32}.
            const auto below = std::find_if(reachedBand.begin(), reachedBand.end(),
                                            [&](size_t r) { return found[r].x == x && found[r].width == runWidth; });
            if (below != reachedBand.end()) {
                found[*below].height += rows;
                reachingBand.push_back(*below);
            } else {
                // Indices are stored rather than pointers, because push_back may move found's
                // elements.
                reachingBand.push_back(found.size());
                found.push_back({x, y, runWidth, rows});
            }
            tile = end;
        }
        // A band without chosen tiles leaves this list empty, so nothing grows across a gap.
        reachedBand.swap(reachingBand);
    }
    return found;
}

TileRectangle boundingBox(const std::vector<TileRectangle>& rectangles) {
    if (rectangles.empty()) return {0, 0, 0, 0};
    // right and top start at the first corner; the loop takes in the first rectangle again and
    // adds its size.
    int32_t left = rectangles[0].x, bottom = rectangles[0].y, right = left, top = bottom;
    for (const TileRectangle& r : rectangles) {
        left = std::min(left, r.x);
        bottom = std::min(bottom, r.y);
        right = std::max(right, r.x + r.width);
        top = std::max(top, r.y + r.height);
    }
    return {left, bottom, right - left, top - bottom};
}
