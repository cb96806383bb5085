#pragma once

// The 4 ms game tick, run on the main thread by the tick scheduler: input, glide, clocks,
// board turn, key delay, fades and the quit after the closing fade.
void timerTick();
