#pragma once
#include <cstdint>
#include <vector>

#include "render/frame_record.h"
#include "render/kept_picture.h"

// While the scene moves under panels that hold still, most of the panels' pixels do not depend on
// what lies beneath them: those are put back from pictures, and the panels are drawn afresh only
// where the scene shows through them (their shadows and edges). Which is which is found once for
// each state of the panels, by drawing them over black and over white: a tile that comes out the
// same over both is the panels' alone.

// The frame's own cache, not a game record.
struct MovingPanels {
    bool valid = false;
    OverlayInputs overlayInputs;  // what the pictures were drawn from
    int32_t viewport[4] = {0, 0, 0, 0};
    std::vector<KeptPatch> opaque;          // the panels' pixels, whatever lies beneath
    std::vector<TileRectangle> seeThrough;  // where the panels drew and the scene shows through
    uint32_t prepared = 0;                  // times the pictures were made, for the tests
    bool used = true;                       // off for a reference in the tests: panels drawn whole
};

extern MovingPanels movingPanels;

// Before a moving frame is drawn (the back buffer is drawn over): makes the pictures for these
// panels unless they are kept already. drawPanels draws the panels as a frame does.
void prepareMovingPanels(const OverlayInputs& overlay, const int32_t (&viewport)[4], void (*drawPanels)());
// Over the moving scene: the panels drawn where the scene shows through and put back everywhere
// else, the same pixels as drawPanels over this scene. False (nothing drawn) when no pictures
// were made for these panels.
bool drawPanelsOverMovingScene(const OverlayInputs& overlay, const int32_t (&viewport)[4], void (*drawPanels)());
// Frees the pictures while their context is current.
void dropMovingPanels();
