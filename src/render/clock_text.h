#pragma once

// A side's remaining time as shown in the clock window: "%3d:%02d" from whole seconds
// truncated toward zero, so a clock overdrawn by 5.5 s reads "  0:-5". The buffer holds any
// 16-bit second count.
constexpr int clockTextSize = 16;
void formatClockText(char (&text)[clockTextSize], float clockMs);
