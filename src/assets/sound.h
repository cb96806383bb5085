#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "assets/pack.h"
#include "assets/sound_ids.h"


// The pack entries of the 21 sounds, in id order.
extern const char* const soundFileNames[soundIdCount];

// One loaded effect: the audio layer's sample handle, 0 when there is nothing to play (the
// entry was missing or its data could not be decoded).
// playCount and lastPan say what was asked of it, so the moment and the side of a sound can
// be checked without listening.
struct SoundSample {
    uint32_t handle = 0;
    uint32_t playCount = 0;  // playSample calls for this id while sound was on
    int16_t lastPan = 0;     // the clamped pan of the latest of them
};

// Filled at start-up, one record per loadSample call, so the ids stay fixed even when an
// entry is missing; read-only afterwards. soundCount is its length.
extern std::vector<SoundSample> soundTable;
extern int32_t soundCount;

// Opens the default output device; does nothing when sound is off.
void initAudio();
// Adds one record to soundTable for the named WAV; returns 1 when a sample was created.
// With sound off it adds nothing and makes no audio call.
int loadSample(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);
// Plays sample id; the game passes start 0, rate -1, volume -1, loop -1 and a pan of -100..100.
// Ids outside the table, empty records and sound off play nothing.
void playSample(int16_t id, uint32_t start, int16_t rate, int16_t volume, int16_t pan, int32_t loop);
