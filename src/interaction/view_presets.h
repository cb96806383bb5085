#pragma once

// The three camera set-ups of the "Graphics" menu. Each overwrites the camera of liveScene,
// stops the board turning (speed 0, spin mode 1) and sets the flat-view flag.
void presetFlatView();
void presetClassicView();
void presetModernView();
// The set-up the camera stands in: 0 flat, 1 "3D Classic", 2 "3D Modern", -1 none (moved since).
int viewPresetShown();
