#pragma once
#include "platform/tick_scheduler.h"

// The periodic game tick, run on the main thread before each frame.
extern TickScheduler gameTicks;

// Pumps messages, runs due ticks, draws and presents frames until quitRequested is set.
void runMainLoop();

