#pragma once
#include <cstdint>

// One complete frame: background, board with reflections and shadows, highlights, pieces,
// gliding piece, promotion chooser, overlay, fade, then the hover and pick update. Returns 1;
// draws nothing before start-up has set ready.
int32_t drawFrame();

// The check and end-of-game sounds the last move left pending, played now. A glide's end
// plays them; a promotion, finished in the chooser after its glide, plays them at once.
void playPendingSounds();

// Multiplies the modelview matrix by the camera of frameScene and places lights 0 and 1.
void applyCamera();

// Light 2, the top light, on and off.
void enableTopLight();
void disableTopLight();
