#pragma once

// A side's remaining time as shown in the clock window: "%3d:%02d" from whole seconds
// truncated toward zero, so a clock overdrawn by 5.5 s reads "  0:-5". The buffer holds any
// 16-bit second count. With tenths, a clock under 20 s that has not run out shows the tenth
// too ("  0:19.8"), the last seconds counting; a game without clocks shows "  -:--".
constexpr int clockTextSize = 16;
enum class ClockFace { wholeSeconds, tenthsNearTheEnd, noClock };
void formatClockText(char (&text)[clockTextSize], float clockMs, ClockFace face = ClockFace::wholeSeconds);
