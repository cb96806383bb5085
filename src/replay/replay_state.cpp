/*
 * Holds the one replay record that the chooser and replay share.
 */
#include "replay/replay_state.h"

ReplayState replayState;
