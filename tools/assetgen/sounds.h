#pragma once

// The pack names of the generated sound effects, in the game's sound id order.
extern const char* const generatedSoundNames[21];
constexpr unsigned soundSampleRate = 22050;
