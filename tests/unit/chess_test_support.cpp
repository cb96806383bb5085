#include "unit/chess_test_support.h"

#include "assets/sound.h"
#include "shell/app_state.h"

// The rules link without the sound library; these stand in for the game's definitions.
AppState appState;
std::vector<PlayedSample> playedSamples;

void playSample(int16_t id, uint32_t, int16_t, int16_t, int16_t pan, int32_t) { playedSamples.push_back({id, pan}); }
