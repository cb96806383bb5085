#pragma once
#include <cstdint>

// One complete frame, drawn from the frame record filled at its start (fillFrameRecord):
// background, board with reflections and shadows, highlights, pieces, gliding piece,
// promotion chooser, overlay, fade. Whatever has not changed
// since it was last drawn is put back from the frame's kept pictures. Returns 0 when the frame
// would repeat the picture on screen (nothing was drawn: it is not to be swapped in), else 1;
// draws nothing before start-up has set ready.
int32_t drawFrame();
// The same frame drawn from frameRecord as it stands, without taking the record first.
int32_t drawRecordedFrame();

// The background and the 3D scene of frameRecord as it stands, drawn whole over a cleared
// frame buffer; nothing is kept or put back, and no hover follows. What a tool that shows
// the scene fills a record for.
void drawRecordedScene();

// What a glide's end does in the game (its sound, the new position, the chooser or the
// computer's search) lives outside the drawing: the frame in which the gliding piece first
// stands on its square calls this hook once, and draws the rest of that frame from what the
// hook left. Null (the start) does nothing.
using GlideArrivalHook = void (*)();
void setGlideArrivalHook(GlideArrivalHook hook);

// Off for the benchmark's frames per second: every frame is drawn, also one that repeats the
// picture on screen.
void skipRepeatedFrames(bool skip);
// Frees the frame's kept pictures while their context is current.
void dropFramePictures();

// Multiplies the modelview matrix by the camera of the frame record and places lights 0 and 1.
void applyCamera();

// Light 2, the top light, on and off.
void enableTopLight();
void disableTopLight();
