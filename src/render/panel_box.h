#pragma once
#include "render/hit_boxes.h"

// The flat panels the replay draws straight in GL over the overlay (its chooser card, step
// buttons and evaluation graph): their colours, those of the new-game card and the windows,
// and their boxes.
struct PanelRgb {
    float r, g, b;
};
constexpr PanelRgb rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

constexpr PanelRgb cardTop = rgb255(253, 253, 251), cardBottom = rgb255(236, 238, 243);
constexpr PanelRgb bandTop = rgb255(74, 96, 150), bandBottom = rgb255(40, 56, 104);
constexpr PanelRgb cardBorder = rgb255(110, 120, 146);
constexpr PanelRgb rowLit = rgb255(206, 218, 242), rowStripe = rgb255(244, 245, 249);
constexpr PanelRgb buttonTop = rgb255(248, 247, 243), buttonBottom = rgb255(222, 224, 232);
constexpr PanelRgb buttonLitTop = rgb255(214, 226, 250), buttonLitBottom = rgb255(176, 194, 236);
// Dark enough for white text at 4.5:1 or more in both states (the lit one a shade lighter).
constexpr PanelRgb playTop = rgb255(40, 112, 54), playBottom = rgb255(22, 78, 34);
constexpr PanelRgb playLitTop = rgb255(46, 122, 60), playLitBottom = rgb255(26, 88, 40);

// A box of the screen (overlay space) filled with a vertical gradient, outlined when border
// is given.
void fillBox(const HitBox& b, PanelRgb top, PanelRgb bottom, const PanelRgb* border);
// Its outline alone, one pixel wide.
void outlineBox(const HitBox& b, PanelRgb border);
