#include "render/moving_panels.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

MovingPanels movingPanels;

namespace {
// Beyond this many pictures a tile is drawn rather than put back: each picture is a draw call.
constexpr size_t mostOpaquePatches = 32;

// Each see-through rectangle draws all the panels once under its scissor, so two of them become
// their bounding box while that adds fewer pixels than about one pass of the panels' own work costs.
constexpr int64_t pixelsWorthAPass = 16384;

int64_t area(const TileRectangle& r) { return int64_t{r.width} * r.height; }

bool overlap(const TileRectangle& a, const TileRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rectangles stay apart (the panels drawn twice over a pixel would blend twice): two merge
// only when their bounding box meets no other.
void mergeNearbyRectangles(std::vector<TileRectangle>& parts) {
    while (parts.size() > 1) {
        size_t bestA = 0, bestB = 0;
        int64_t leastAdded = pixelsWorthAPass;
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size(); ++b) {
                const TileRectangle box = boundingBox({parts[a], parts[b]});
                const int64_t added = area(box) - area(parts[a]) - area(parts[b]);
                if (added >= leastAdded) continue;
                bool meetsAnother = false;
                for (size_t c = 0; c < parts.size() && !meetsAnother; ++c)
                    meetsAnother = c != a && c != b && overlap(box, parts[c]);
                if (!meetsAnother) leastAdded = added, bestA = a, bestB = b;
            }
        if (leastAdded >= pixelsWorthAPass) return;
        parts[bestA] = boundingBox({parts[bestA], parts[bestB]});
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

bool sameViewport(const int32_t (&a)[4], const int32_t (&b)[4]) { return std::memcmp(a, b, sizeof a) == 0; }

// The panels drawn over a clear of one grey level, and the frame's tile sums before and after.
struct OverGround {
    std::vector<uint64_t> ground, panels;
};

OverGround panelsOver(float grey, const int32_t (&viewport)[4], void (*drawPanels)()) {
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    OverGround sums;
    sums.ground = tileSums(viewport);
    drawPanels();
    sums.panels = tileSums(viewport);
    return sums;
}
}  // namespace

void prepareMovingPanels(const OverlayInputs& overlay, const int32_t (&viewport)[4], void (*drawPanels)()) {
    MovingPanels& m = movingPanels;
    if (!m.used || (m.valid && m.overlayInputs == overlay && sameViewport(m.viewport, viewport))) return;
    dropMovingPanels();
    ++m.prepared;
    const OverGround black = panelsOver(0.0f, viewport, drawPanels);
    const OverGround white = panelsOver(1.0f, viewport, drawPanels);
    const size_t tiles = white.panels.size();
    std::vector<uint8_t> opaque(tiles), seeThrough(tiles);
    for (size_t tile = 0; tile < tiles; ++tile) {
        // Blending is linear in what lies beneath: the same over black and over white is the same
        // over anything.
        const bool same = black.panels[tile] == white.panels[tile];
        const bool touched = black.panels[tile] != black.ground[tile] || white.panels[tile] != white.ground[tile];
        opaque[tile] = same;
        seeThrough[tile] = touched && !same;
    }
    std::vector<TileRectangle> opaqueParts = tileRectangles(viewport, opaque);
    // The largest are kept; the tiles of the rest are drawn with the see-through ones.
    std::sort(opaqueParts.begin(), opaqueParts.end(), [](const TileRectangle& a, const TileRectangle& b) {
        return a.width * a.height > b.width * b.height;
    });
    for (size_t i = 0; i < opaqueParts.size(); ++i) {
        const TileRectangle& part = opaqueParts[i];
        if (i >= mostOpaquePatches) {
            for (int32_t y = part.y; y < part.y + part.height; y += patchTile)
                for (int32_t x = part.x; x < part.x + part.width; x += patchTile) {
                    const size_t across = static_cast<size_t>((viewport[2] + patchTile - 1) / patchTile);
                    seeThrough[static_cast<size_t>(y / patchTile) * across + static_cast<size_t>(x / patchTile)] = 1;
                }
            continue;
        }
        // The frame now holds the panels over white, which over these tiles is the panels alone.
        KeptPatch patch{part.x, part.y, part.width, part.height, KeptPicture{}};
        keepRectangle(patch.picture, viewport[0] + part.x, viewport[1] + part.y, part.width, part.height);
        m.opaque.push_back(patch);
        if (!patch.picture.valid) {
            dropMovingPanels();
            return;
        }
    }
    m.seeThrough = tileRectangles(viewport, seeThrough);
    mergeNearbyRectangles(m.seeThrough);
    m.valid = true;
    m.overlayInputs = overlay;
    std::memcpy(m.viewport, viewport, sizeof m.viewport);
}

bool drawPanelsOverMovingScene(const OverlayInputs& overlay, const int32_t (&viewport)[4], void (*drawPanels)()) {
    const MovingPanels& m = movingPanels;
    if (!m.used || !m.valid || !(m.overlayInputs == overlay) || !sameViewport(m.viewport, viewport)) return false;
    // All or nothing: panels drawn twice over the same pixels would blend twice.
    for (const KeptPatch& patch : m.opaque)
        if (!patch.picture.valid || !glIsTexture(patch.picture.texture)) return false;
    glEnable(GL_SCISSOR_TEST);
    for (const TileRectangle& part : m.seeThrough) {
        glScissor(viewport[0] + part.x, viewport[1] + part.y, part.width, part.height);
        drawPanels();
    }
    glDisable(GL_SCISSOR_TEST);
    for (const KeptPatch& patch : m.opaque) putBackAt(patch.picture, viewport, patch.x, patch.y, patch.width, patch.height);
    return true;
}

void dropMovingPanels() {
    MovingPanels& m = movingPanels;
    for (KeptPatch& patch : m.opaque) dropPicture(patch.picture);
    const uint32_t prepared = m.prepared;
    const bool used = m.used;
    m = MovingPanels{};
    m.prepared = prepared;
    m.used = used;
}
