#pragma once

// Everything in front of the scene: menu bar and menus, status labels, information windows,
// setup card, opening card and the mouse pointer.
void drawOverlay();
// The same in two parts: everything but the pointer, then the pointer.
void drawOverlayPanels();
void drawOverlayPointer();
void drawInfoWindows();

// The full-screen fade, drawn while fadeAlpha is not 0.
void drawFade();
void drawTintedQuad(float red, float green, float blue, float alpha);
